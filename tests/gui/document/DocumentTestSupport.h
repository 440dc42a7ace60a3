#pragma once

#include "core/document/DocumentState.h"
#include "gui/common/ModalSeam.h"
#include "gui/app/frmMDI.h"
#include "gui/common/RunState.h"
#include "gui/common/frmMsgBox.h"
#include "gui/document/frmDocument.h"
#include "gui/document/modDocument.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace Lumis::DocumentTestSupport {

using namespace Qt::StringLiterals;

/// A record line of 126 characters starting with \a start.
inline QByteArray record(const QByteArray &start)
{
    return start.leftJustified(126, ' ');
}

/// A header of version code \a code followed by lines of the given record keys, CR LF after each.
inline QByteArray fiscalFile(char code, const QList<QByteArray> &keys = {})
{
    QByteArray header = record("10");
    header[123] = code;
    QByteArray bytes = header + "\r\n";
    for (const QByteArray &key : keys)
        bytes += record(key) + "\r\n";
    return bytes;
}

inline QString writeFile(const QTemporaryDir &folder, const QString &name, const QByteArray &bytes)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// Answers the next file dialog with \a path, noting its title.
inline void answerFileDialog(const QString &path, QString *title = nullptr)
{
    ModalSeam::answerNext([path, title](QDialog &dialog) {
        auto &fileDialog = static_cast<QFileDialog &>(dialog);
        if (title)
            *title = fileDialog.windowTitle();
        fileDialog.selectFile(path);
        return int(QDialog::Accepted);
    });
}

/// Cancels the next dialog, noting its title.
inline void cancelDialog(QString *title = nullptr)
{
    ModalSeam::answerNext([title](QDialog &dialog) {
        if (title)
            *title = dialog.windowTitle();
        return int(QDialog::Rejected);
    });
}

/// The text a message or question box shows.
inline QString boxText(QDialog &dialog)
{
    if (auto *box = qobject_cast<QMessageBox *>(&dialog))
        return box->text();
    if (auto *text = dialog.findChild<QPlainTextEdit *>())
        return text->toPlainText();
    return QString();
}

/// The question asked when the changed file \a path closes, as the yes/no box shows it: broken
/// into lines by the box's own rule, each CR LF a line break of its own.
inline QString shownCloseQuestion(const QString &path)
{
    const QString question
            = u"O arquivo "_s + path + u" foi alterado.\r\nDeseja salvar estas alterações?"_s;
    return frmMsgBox::QuebraLinhas(question, frmMsgBox::widthIn(QApplication::font()))
            .replace(u"\r\n"_s, u"\n"_s);
}

/// Answers the next box with \a answer, noting its text.
inline void answerBox(int answer, QString *text = nullptr)
{
    ModalSeam::answerNext([answer, text](QDialog &dialog) {
        if (text)
            *text = boxText(dialog);
        return answer;
    });
}

/// Answers the next yes/no question by clicking "Sim" or "Não", noting its text and whether
/// "Não" had the focus (was the default button).
inline void answerQuestion(bool yes, QString *text = nullptr, bool *focusOnNo = nullptr)
{
    ModalSeam::answerNext([yes, text, focusOnNo](QDialog &dialog) {
        if (text)
            *text = boxText(dialog);
        auto *no = dialog.findChild<QPushButton *>(u"CmdNao"_s);
        if (focusOnNo)
            *focusOnNo = no->isDefault();
        (yes ? dialog.findChild<QPushButton *>(u"cmdSim"_s) : no)->click();
        return dialog.result();
    });
}

/// Opens \a path through the open command.
inline frmDocument *open(const QString &path)
{
    answerFileDialog(path);
    modDocument::AbreArquivo();
    return frmDocument::loaded();
}

/// Closes the open document as the close command does.
inline void closeDocument()
{
    if (frmDocument *document = frmDocument::loaded())
        document->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

/// Shows the main window, which holds the document and the record dialogs, \a width by \a height
/// and active; false when it does not become active.
[[nodiscard]] inline bool showMainWindow(int width, int height)
{
    QWidget *window = frmMDI::instance();
    window->resize(width, height);
    window->show();
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window);
}

} // namespace Lumis::DocumentTestSupport

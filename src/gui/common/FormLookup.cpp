/*
 * Finds the program's loaded windows by name through NamedWindow's registry, and picks entries in
 * combo boxes. RetornaForm, FormVisivel and OcultaLocalizar match Nome() in any case, while
 * DescarregaForm matches the widget's objectName exactly, so a window whose Nome differs from its
 * objectName is found by one and not the other.
 */
#include "gui/common/FormLookup.h"

#include "gui/common/NamedWindow.h"
#include "gui/tables/frmLocalizar.h"

#include <QComboBox>
#include <QWidget>

namespace Lumis::modGeneral {

namespace {

// Walks the registry in creation order, so of two windows answering the same name the earlier
// loaded wins.
NamedWindow *findByNome(const QString &nome)
{
    for (NamedWindow *window : NamedWindow::loadedWindows()) {
        if (window->Nome().compare(nome, Qt::CaseInsensitive) == 0)
            return window;
    }
    return nullptr;
}

} // namespace

QWidget *RetornaForm(const QString &nome)
{
    NamedWindow *found = findByNome(nome);
    return found ? found->window() : nullptr;
}

bool FormVisivel(const QString &nome)
{
    const NamedWindow *found = findByNome(nome);
    return found && found->window()->isVisible();
}

void DescarregaForm(const QString &nome)
{
    for (NamedWindow *window : NamedWindow::loadedWindows()) {
        if (window->window()->objectName() == nome) {
            window->unload();
            return;
        }
    }
}

void OcultaLocalizar(const QString &nomeForm)
{
    const QString localizar = QStringLiteral("frmLocalizar");
    if (!FormVisivel(localizar))
        return;
    auto *dialog = qobject_cast<frmLocalizar *>(RetornaForm(localizar));
    if (dialog && (dialog->sNomeFormPai() != nomeForm || nomeForm == localizar))
        dialog->hide();
}

int RetornaIndiceCombo(const QComboBox *combo, int valor)
{
    for (int index = 0; index < combo->count(); ++index) {
        // Item data is read as a 64-bit integer; an item with no data reads 0, so a valor of 0
        // matches it.
        if (combo->itemData(index).toLongLong() == valor)
            return index;
    }
    return -1;
}

bool TextoNovoCombo(QComboBox *combo)
{
    const QString text = combo->currentText().trimmed();
    if (text.isEmpty())
        return false;
    // MatchFixedString compares the whole text without regard to case, so typing "abc" selects an
    // entry "ABC" and counts as not new.
    const int index = combo->findText(text, Qt::MatchFixedString);
    if (index < 0)
        return true;
    combo->setCurrentIndex(index);
    return false;
}

} // namespace Lumis::modGeneral

#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace Lumis {

class DocumentView;

/// What the document window calls for each version of the fiscal layout. The version's own
/// code registers its navigator and dictionary builder here; until it does, every line shows
/// the invalid-record panel.
namespace DocumentNavigators {

/// Shows the record dialog of the caret line: the box, the 1-based caret line and column, the
/// line's record key and whether the key just released was Left.
using Navigator = std::function<void(DocumentView &box, qint32 line, qint16 coluna,
                                     const QString &tipo, bool &movedLeft)>;
/// Builds the version's layout dictionary (doing nothing when it is already the live one).
using DictionaryBuilder = std::function<void()>;

/// Registers the navigator of version \a versionName, a name of the version table ("3199" …).
void setNavigator(const QString &versionName, Navigator navigator);
/// The navigator of \a versionName, or the stand-in that shows frmTrInvalido.
Navigator navigator(const QString &versionName);

void setDictionaryBuilder(const QString &versionName, DictionaryBuilder builder);
/// Runs the dictionary builder of \a versionName, when it has one.
void buildDictionary(const QString &versionName);

/// The MDI frame that holds \a window inside the main window, or \a window itself.
QWidget *frameOf(QWidget *window);

/// The stand-in navigator: hides the current record dialog and shows frmTrInvalido.
void showInvalidRecord(DocumentView &box, qint32 line, qint16 coluna, const QString &tipo,
                       bool &movedLeft);

} // namespace DocumentNavigators

} // namespace Lumis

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
                                     const QString &tipo, bool &movidoEsquerda)>;
/// Builds the version's layout dictionary (doing nothing when it is already the live one).
using DictionaryBuilder = std::function<void()>;

/// Registers the navigator of version \a nomeConvenio ("6698", "3199", "14202", "7603").
void setNavigator(const QString &nomeConvenio, Navigator navigator);
/// The navigator of \a nomeConvenio, or the stand-in that shows frmTrInvalido.
Navigator navigator(const QString &nomeConvenio);

void setDictionaryBuilder(const QString &nomeConvenio, DictionaryBuilder builder);
/// Runs the dictionary builder of \a nomeConvenio, when it has one.
void buildDictionary(const QString &nomeConvenio);

/// The MDI frame that holds \a window inside the main window, or \a window itself.
QWidget *frameOf(QWidget *window);

/// The stand-in navigator: hides the current record dialog and shows frmTrInvalido.
void showInvalidRecord(DocumentView &box, qint32 line, qint16 coluna, const QString &tipo,
                       bool &movidoEsquerda);

} // namespace DocumentNavigators

} // namespace Lumis

#pragma once

class QCoreApplication;
class QLocale;

namespace Lumis {

/// Makes Qt's own texts (the file dialogs, the text boxes' context menus, the standard buttons)
/// speak the language of \a locale, from the Qt translations installed on the system. Answers
/// whether a translation was found; without one the texts stay in English (on Debian the
/// translations are the package qt6-translations-l10n).
bool installQtTranslations(QCoreApplication &application, const QLocale &locale);

} // namespace Lumis

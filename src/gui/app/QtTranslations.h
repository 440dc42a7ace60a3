#pragma once

class QCoreApplication;
class QLocale;

namespace Lumis {

/// Makes Qt's own texts (the file dialogs, the text boxes' context menus, the standard buttons)
/// speak the language of \a locale, from the Qt translations installed on the system. Answers
/// whether a translation was found; without one the texts stay in English.
bool installQtTranslations(QCoreApplication &application, const QLocale &locale);

} // namespace Lumis

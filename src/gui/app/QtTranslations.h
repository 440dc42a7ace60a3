#pragma once

class QCoreApplication;

namespace Lumis {

/// Makes Qt's own texts (the file dialogs, the text boxes' context menus, the standard buttons)
/// speak Brazilian Portuguese, as every other text of the program does, whatever the user's
/// locale, from the Qt translations installed on the system. Answers whether they were found;
/// without them the texts stay in English (on Debian the translations are the package
/// qt6-translations-l10n).
bool installQtTranslations(QCoreApplication &application);

} // namespace Lumis

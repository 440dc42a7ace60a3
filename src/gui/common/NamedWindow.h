#pragma once

#include <QList>
#include <QString>

class QWidget;

namespace Lumis {

/// Every window of the program (but the splash and the About box) derives from this mixin as
/// its second base, next to its QWidget base, and answers its name with Nome(). While it lives,
/// the window is in the registry of loaded windows, which keeps creation order.
class NamedWindow
{
public:
    explicit NamedWindow(QWidget *window);
    virtual ~NamedWindow();

    NamedWindow(const NamedWindow &) = delete;
    NamedWindow &operator=(const NamedWindow &) = delete;

    /// The window's public name; a window shown twice with different contents may answer a
    /// name other than its class name.
    virtual QString Nome() const = 0;

    QWidget *window() const { return m_window; }

    /// The loaded windows in creation order.
    static QList<NamedWindow *> loadedWindows();

    /// Unloads the window: closes it (its own close handling may refuse) and, once closed,
    /// takes it out of the registry and deletes it later. Answers whether it was unloaded.
    bool unload();

private:
    void unregister();

    QWidget *m_window;
};

} // namespace Lumis

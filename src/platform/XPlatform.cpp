#include "platform/XPlatform.h"

#include <QLibrary>

#include <cstdio>
#include <cstdlib>

namespace Lumis {

namespace {

/// The value Qt reads for its command-line option \a name (-name VALUE or --name VALUE) among
/// \a arguments: the last one given; empty when none is.
QString qtOption(const QStringList &arguments, QStringView name)
{
    QString value;
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        QStringView option = arguments.at(i);
        if (option.startsWith(u"--"))
            option = option.mid(1);
        if (option.startsWith(u'-') && option.mid(1) == name)
            value = arguments.at(++i);
    }
    return value;
}

/// Whether Qt starts on a platform that shows no window on this machine's screens when the
/// environment names \a requested: the first of a list of names that may carry options
/// ("offscreen:enable_fonts;xcb").
bool showsNoWindowHere(const QString &requested)
{
    const QString platform = requested.section(u';', 0, 0).section(u':', 0, 0).toLower();
    return platform == u"offscreen" || platform == u"minimal" || platform == u"vnc";
}

} // namespace

PlatformChoice choosePlatform(const QString &program, const QStringList &arguments,
                              const QProcessEnvironment &environment, const XDisplayProbe &answers)
{
    if (!qtOption(arguments, u"platform").isEmpty()
        || showsNoWindowHere(environment.value(QStringLiteral("QT_QPA_PLATFORM"))))
        return {};
    QString display = qtOption(arguments, u"display");
    if (display.isEmpty())
        display = environment.value(QStringLiteral("DISPLAY"));
    const QString needsX = program + u" needs an X display (X11 or XWayland): ";
    if (display.isEmpty())
        return {{}, needsX + u"DISPLAY is not set."};
    if (!answers(display))
        return {{}, needsX + u"none answers at \"" + display + u"\"."};
    return {{QStringLiteral("-platform"), QStringLiteral("xcb")}, {}};
}

bool XConnection::open(const QString &display)
{
    close();
    using Connect = void *(*)(const char *, int *);
    using HasError = int (*)(void *);
    QLibrary xcb(QStringLiteral("xcb"), 1);
    const auto connect = reinterpret_cast<Connect>(xcb.resolve("xcb_connect"));
    const auto hasError = reinterpret_cast<HasError>(xcb.resolve("xcb_connection_has_error"));
    m_disconnect = reinterpret_cast<void (*)(void *)>(xcb.resolve("xcb_disconnect"));
    if (!connect || !hasError || !m_disconnect)
        return false;
    m_connection = connect(display.toLocal8Bit().constData(), nullptr);
    return hasError(m_connection) == 0;
}

void XConnection::close()
{
    if (m_connection)
        m_disconnect(m_connection);
    m_connection = nullptr;
}

PlatformCommandLine::PlatformCommandLine(const QString &program, int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    m_choice = choosePlatform(
            program, arguments, QProcessEnvironment::systemEnvironment(),
            [this](const QString &display) { return m_displayCheck.open(display); });
    for (const QString &argument : std::as_const(m_choice.qtArguments))
        m_added.push_back(argument.toLocal8Bit());
    m_argv.push_back(argv[0]);
    for (QByteArray &argument : m_added)
        m_argv.push_back(argument.data());
    for (int i = 1; i < argc; ++i)
        m_argv.push_back(argv[i]);
    m_argc = int(m_argv.size());
    m_argv.push_back(nullptr);
}

int PlatformCommandLine::reportFailure() const
{
    std::fprintf(stderr, "%s\n", qPrintable(m_choice.failure));
    return EXIT_FAILURE;
}

} // namespace Lumis

#pragma once

#include <QString>

#include <optional>
#include <utility>

namespace Lumis {

/// The outcome of an operation that can fail: a value, or a message for the user.
/// Operation failures (a file that cannot be read, a save that failed, a database that is
/// missing) travel as a Result; problems found in the data are listed, not failed.
template<typename T>
class Result
{
public:
    Result(T value)
        : m_value(std::move(value))
    { }
    static Result failure(QString message) { return Result(std::move(message), Failure{}); }

    bool isOk() const { return m_value.has_value(); }
    explicit operator bool() const { return isOk(); }

    const T &value() const & { return *m_value; }
    T &value() & { return *m_value; }
    T &&value() && { return std::move(*m_value); }
    const T &operator*() const & { return *m_value; }
    const T *operator->() const { return &*m_value; }

    /// The failure's message; empty when the operation succeeded.
    const QString &message() const { return m_message; }

private:
    struct Failure
    { };
    Result(QString message, Failure)
        : m_message(std::move(message))
    { }

    std::optional<T> m_value;
    QString m_message;
};

/// A Result that carries no value, only success or a message.
template<>
class Result<void>
{
public:
    Result() = default;
    static Result failure(QString message)
    {
        Result result;
        result.m_failed = true;
        result.m_message = std::move(message);
        return result;
    }

    bool isOk() const { return !m_failed; }
    explicit operator bool() const { return isOk(); }
    const QString &message() const { return m_message; }

private:
    bool m_failed = false;
    QString m_message;
};

} // namespace Lumis

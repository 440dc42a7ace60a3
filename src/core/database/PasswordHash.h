#pragma once

#include <QByteArray>
#include <QString>

namespace Lumis {

/// A salted password hash as a server instance keeps it for a login: PBKDF2 with
/// HMAC-SHA256 over the password's UTF-8 bytes. The clear password is never stored.
struct PasswordHash
{
    QByteArray salt;
    int iterations = 0;
    QByteArray hash;

    /// Hashes \a password with a fresh random salt.
    static PasswordHash create(const QString &password);

    /// Whether \a password is the one this hash was made from. A hash without salt,
    /// iterations or digest matches nothing.
    bool matches(const QString &password) const;
};

/// PBKDF2 (RFC 8018) with HMAC-SHA256, one block of 32 bytes.
QByteArray pbkdf2Sha256(const QByteArray &password, const QByteArray &salt, int iterations);

} // namespace Lumis

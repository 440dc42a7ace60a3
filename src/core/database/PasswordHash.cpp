/*
 * Derives and checks salted password hashes with PBKDF2 over HMAC-SHA-256. create draws a 16-byte
 * salt from the system random generator and keeps the salt, the iteration count and the derived
 * key. matches derives again with the stored salt and count, then compares the two keys in
 * constant time.
 */
#include "core/database/PasswordHash.h"

#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

namespace Lumis {

namespace {

constexpr int SaltBytes = 16;
constexpr int DefaultIterations = 100000;

QByteArray randomSalt()
{
    QByteArray salt(SaltBytes, Qt::Uninitialized);
    // fillRange writes whole 32-bit words, so SaltBytes must be a multiple of 4: 16 bytes are four
    // words.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(salt.data()),
                                          SaltBytes / int(sizeof(quint32)));
    return salt;
}

// Compares in time independent of where the first difference is.
bool equalInConstantTime(const QByteArray &left, const QByteArray &right)
{
    if (left.size() != right.size())
        return false;
    char difference = 0;
    for (qsizetype i = 0; i < left.size(); ++i)
        difference = char(difference | (left[i] ^ right[i]));
    return difference == 0;
}

} // namespace

QByteArray pbkdf2Sha256(const QByteArray &password, const QByteArray &salt, int iterations)
{
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password);
    mac.addData(salt);
    mac.addData("\0\0\0\1", 4); // the index of the one block
    QByteArray block = mac.result();
    // The key is one SHA-256 output of 32 bytes, because only block 1 is computed; each later
    // round's HMAC is XORed into it.
    QByteArray derived = block;
    for (int round = 1; round < iterations; ++round) {
        mac.reset();
        mac.addData(block);
        block = mac.result();
        for (qsizetype i = 0; i < derived.size(); ++i)
            derived[i] = char(derived[i] ^ block[i]);
    }
    return derived;
}

PasswordHash PasswordHash::create(const QString &password)
{
    PasswordHash result;
    result.salt = randomSalt();
    result.iterations = DefaultIterations;
    result.hash = pbkdf2Sha256(password.toUtf8(), result.salt, result.iterations);
    return result;
}

bool PasswordHash::matches(const QString &password) const
{
    // pbkdf2Sha256 still returns one round's block when iterations is 0 or less, so records with
    // such counts are refused here instead of being checked with one round.
    if (salt.isEmpty() || iterations <= 0 || hash.isEmpty())
        return false;
    return equalInConstantTime(pbkdf2Sha256(password.toUtf8(), salt, iterations), hash);
}

} // namespace Lumis

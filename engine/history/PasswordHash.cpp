/*
 * Hashes and checks account passwords in libsodium's crypto_pwhash string form. hash takes its
 * cost from the service in use, while matches relies on the limits written into the stored text. A
 * stored value without the prefix is compared as clear text.
 */
#include "PasswordHash.h"

#include "AppError.h"
#include "PasswordHashCost.h"

#include <QByteArray>
#include <sodium.h>

namespace {

void ensureSodium()
{
    // The static runs sodium_init once; a failed start is remembered and raised again on every
    // later call.
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        RuntimeError::raise(RuntimeError::Internal,
                            QStringLiteral("The password hash is not available."));
}

// The password's bytes, wiped when they go out of scope so that no copy outlives the check.
class PasswordBytes {
public:
    explicit PasswordBytes(const QString& password) : m_bytes(password.toUtf8()) {}
    // Because the destructor also runs while an error unwinds the stack, the bytes are wiped on
    // the raise paths as well.
    ~PasswordBytes() { sodium_memzero(m_bytes.data(), size_t(m_bytes.size())); }
    PasswordBytes(const PasswordBytes&) = delete;
    PasswordBytes& operator=(const PasswordBytes&) = delete;

    const char* data() const { return m_bytes.constData(); }
    unsigned long long size() const { return static_cast<unsigned long long>(m_bytes.size()); }

private:
    QByteArray m_bytes;
};

} // namespace

QString PasswordHash::hash(const QString& password)
{
    ensureSodium();
    const PasswordHashCost cost = Service<PasswordHashCost>::get();
    const PasswordBytes bytes(password);
    char stored[crypto_pwhash_STRBYTES];
    // The salt is random, so hashing the same password twice gives different texts; any nonzero
    // answer is raised as out of memory.
    if (crypto_pwhash_str(stored, bytes.data(), bytes.size(), cost.opsLimit, cost.memLimit) != 0)
        RuntimeError::raise(RuntimeError::OutOfMemory);
    return QString::fromLatin1(stored);
}

bool PasswordHash::isHashed(const QString& stored)
{
    return stored.startsWith(QLatin1String(crypto_pwhash_STRPREFIX));
}

bool PasswordHash::matches(const QString& password, const QString& stored)
{
    // Clear values are compared exactly, so this path needs no libsodium start.
    if (!isHashed(stored))
        return password == stored;
    ensureSodium();
    const PasswordBytes bytes(password);
    // The stored string holds only ASCII, so Latin-1 keeps its bytes as written.
    const QByteArray storedBytes = stored.toLatin1();
    return crypto_pwhash_str_verify(storedBytes.constData(), bytes.data(), bytes.size()) == 0;
}

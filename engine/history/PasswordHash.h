#pragma once

#include <QString>

// The stored form of an account password: an Argon2id hash with its own random salt and limits, as
// one self-describing text. A stored value without the hash's marker is a password that an earlier
// installation kept in clear.
class PasswordHash {
public:
    // A new stored form of the password, under the limits of Service<PasswordHashCost>.
    static QString hash(const QString& password);
    static bool isHashed(const QString& stored);
    // The typed password against a stored form; an older clear value is compared exactly, letter
    // case included.
    static bool matches(const QString& password, const QString& stored);
};

/*
 * Provides the two named cost presets and makes the interactive one the service's default
 * instance, created on first use.
 */
#include "PasswordHashCost.h"

#include <sodium.h>

PasswordHashCost PasswordHashCost::interactive()
{
    return {crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};
}

PasswordHashCost PasswordHashCost::lowest()
{
    return {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN};
}

template <> PasswordHashCost& Service<PasswordHashCost>::defaultInstance()
{
    static PasswordHashCost instance = PasswordHashCost::interactive();
    return instance;
}

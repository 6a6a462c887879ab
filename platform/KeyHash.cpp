/*
 * Draws the key-hash seed from the system's random generator.
 */
#include "KeyHash.h"

#include <QRandomGenerator>

uint64_t KeyHash::drawSeed() { return QRandomGenerator::system()->generate64(); }

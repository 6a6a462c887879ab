#pragma once

#include <QString>

// What makes a table file hide its sections, told in a few words, when a tool of another platform
// saved it: a UTF-8 byte-order mark before the header on its first line, which then opens no
// section, or lines that end in LF alone before headers, which are then no lines of their own.
// Empty when the file has neither, and when it cannot be read: its readers then tell why.
//
// The line ends are judged by the first one: a lone LF after lines that end in CR LF may be a
// field's own text, which the format keeps as it is.
QString TextFormFault(const QString& psFileName);

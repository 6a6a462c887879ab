# The sources of the tag language (no widgets), shared by the program's build and the fuzzers.
set(kv_taggedtext_sources
  FormatTagStripping.cpp
  TagLanguage.cpp
  TagLineBreaks.cpp
  TagScanner.cpp
  TaggedTextRenderer.cpp
  ZuvTagLocation.cpp)

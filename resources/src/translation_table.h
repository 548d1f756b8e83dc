#pragma once
// The generated catalogues (translation_data.cpp, made by embed_translations at build time).

namespace resources::detail {

// Offsets into kTranslationText; a key is "CONTEXT\x04SOURCE", or SOURCE without a context.
struct TranslationEntry {
  unsigned key;
  unsigned keyLength;
  unsigned value;
  unsigned valueLength;
};

struct Catalogue {
  const char* code;                // "de"
  const TranslationEntry* entries;  // sorted by key, bytewise
  int count;
};

extern const char kTranslationText[];
extern const Catalogue kCatalogues[];
extern const int kCatalogueCount;

}  // namespace resources::detail

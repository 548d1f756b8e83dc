#include "resources/translate.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>

#include "translation_table.h"

namespace resources {
namespace {

constexpr char kContextEnd = '\x04';  // gettext's separator of context and source

// -1: English; else an index into kCatalogues.
std::atomic<int> g_language{-1};

int CatalogueIndex(std::string_view code) {
  for (int i = 0; i < detail::kCatalogueCount; ++i)
    if (code == detail::kCatalogues[i].code) return i;
  return -1;
}

std::string_view KeyOf(const detail::TranslationEntry& e) {
  return {detail::kTranslationText + e.key, e.keyLength};
}

const detail::TranslationEntry* Find(int catalogue, std::string_view context, std::string_view source) {
  if (catalogue < 0) return nullptr;
  std::string joined;
  std::string_view key = source;
  if (!context.empty()) {
    joined.reserve(context.size() + 1 + source.size());
    joined.append(context).push_back(kContextEnd);
    joined.append(source);
    key = joined;
  }
  const detail::Catalogue& c = detail::kCatalogues[catalogue];
  const detail::TranslationEntry* end = c.entries + c.count;
  const detail::TranslationEntry* it = std::lower_bound(
      c.entries, end, key, [](const detail::TranslationEntry& e, std::string_view k) { return KeyOf(e) < k; });
  return it != end && KeyOf(*it) == key ? it : nullptr;
}

std::string Translated(std::string_view context, std::string_view source) {
  const detail::TranslationEntry* e = Find(g_language.load(std::memory_order_relaxed), context, source);
  return e ? std::string(detail::kTranslationText + e->value, e->valueLength) : std::string(source);
}

// "de_DE.UTF-8@euro" -> "de"; "pt_BR" -> "pt".
std::string_view LanguagePart(std::string_view locale) {
  return locale.substr(0, locale.find_first_of("_.@"));
}

bool IsPlainLocale(std::string_view name) { return name == "C" || name == "POSIX" || name.rfind("C.", 0) == 0; }

std::string_view Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string_view(v) : std::string_view();
}

}  // namespace

std::vector<std::string_view> Languages() {
  std::vector<std::string_view> codes{"en"};
  for (int i = 0; i < detail::kCatalogueCount; ++i) codes.emplace_back(detail::kCatalogues[i].code);
  return codes;
}

void SetLanguage(std::string_view code) { g_language.store(CatalogueIndex(code), std::memory_order_relaxed); }

std::string_view CurrentLanguage() {
  const int i = g_language.load(std::memory_order_relaxed);
  return i < 0 ? std::string_view("en") : std::string_view(detail::kCatalogues[i].code);
}

std::string_view LanguageOfLocale(std::string_view name) {
  // A list "de:fr:en" (LANGUAGE's form): the first entry that has a catalogue, or English.
  while (!name.empty()) {
    const size_t colon = name.find(':');
    const std::string_view entry = LanguagePart(name.substr(0, colon));
    if (entry == "en") return "en";
    if (const int i = CatalogueIndex(entry); i >= 0) return detail::kCatalogues[i].code;
    if (colon == std::string_view::npos) break;
    name.remove_prefix(colon + 1);
  }
  return "en";
}

std::string_view LanguageFromEnvironment() {
  std::string_view locale = Env("LC_ALL");
  if (locale.empty()) locale = Env("LC_MESSAGES");
  if (locale.empty()) locale = Env("LANG");
  if (locale.empty() || IsPlainLocale(locale)) return "en";
  if (const std::string_view list = Env("LANGUAGE"); !list.empty()) return LanguageOfLocale(list);
  return LanguageOfLocale(locale);
}

std::string Tr(std::string_view source) { return Translated({}, source); }

std::string TrC(std::string_view context, std::string_view source) { return Translated(context, source); }

bool HasTranslation(std::string_view language, std::string_view source, std::string_view context) {
  return Find(CatalogueIndex(language), context, source) != nullptr;
}

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> args) {
  std::string out;
  out.reserve(pattern.size() + 16);
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '%' && i + 1 < pattern.size()) {
      const char n = pattern[i + 1];
      if (n == '%') {
        out += '%';
        ++i;
        continue;
      }
      if (n >= '1' && n <= '9' && static_cast<size_t>(n - '1') < args.size()) {
        out += *(args.begin() + (n - '1'));
        ++i;
        continue;
      }
    }
    out += c;
  }
  return out;
}

ScopedLanguage::ScopedLanguage(std::string_view code) : m_before(CurrentLanguage()) { SetLanguage(code); }

ScopedLanguage::~ScopedLanguage() { SetLanguage(m_before); }

}  // namespace resources

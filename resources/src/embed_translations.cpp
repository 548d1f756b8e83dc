// Build-time tool: compiles the catalogues (resources/translations/LANG/*.po, the
// language named by the folder) into sorted C++ tables. Reads the part of the PO format
// the catalogues use: '#' comments, msgctxt, msgid and msgstr with continued "..." lines
// and the escapes \n \t \" \\. An entry marked "#, fuzzy" or with an empty msgstr is left
// out (the text stays English). A malformed line, or a source translated two ways in one
// language, fails the build instead of shipping.
//   embed_translations OUTPUT.cpp LANG/FILE.po...

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace {

struct Reader {
  std::string path;
  int line = 0;
  bool Fail(const std::string& what) const {
    std::fprintf(stderr, "%s:%d: %s\n", path.c_str(), line, what.c_str());
    return false;
  }
};

// The text of one quoted PO string ("..." with escapes), appended to out.
bool Unquote(const Reader& r, const std::string& s, std::string& out) {
  size_t i = s.find('"');
  if (i == std::string::npos || s.size() < i + 2 || s.back() != '"') return r.Fail("expected a quoted text");
  for (++i; i + 1 < s.size(); ++i) {
    char c = s[i];
    if (c == '"') return r.Fail("an unescaped quote inside a text");
    if (c == '\\') {
      if (++i + 1 > s.size() - 1) return r.Fail("a text ends with a backslash");
      switch (s[i]) {
        case 'n': c = '\n'; break;
        case 't': c = '\t'; break;
        case '"': c = '"'; break;
        case '\\': c = '\\'; break;
        default: return r.Fail(std::string("unknown escape \\") + s[i]);
      }
    }
    out += c;
  }
  return true;
}

using Catalogue = std::map<std::string, std::string>;

bool ReadPo(const std::string& path, Catalogue& catalogue) {
  std::ifstream in(path, std::ios::binary);
  Reader r{path};
  if (!in) return r.Fail("cannot read the file");
  enum class Field { None, Context, Id, Str } field = Field::None;
  std::string context, id, str;
  bool hasId = false, fuzzy = false, nextFuzzy = false;
  int entryLine = 0;
  auto finish = [&]() -> bool {
    if (hasId && !id.empty() && !str.empty() && !fuzzy) {
      const std::string key = context.empty() ? id : context + '\x04' + id;
      // One text may be translated in two files of a language, but the same way.
      if (const auto [it, added] = catalogue.emplace(key, str); !added && it->second != str) {
        r.line = entryLine;
        return r.Fail("the source text \"" + id + "\" is translated twice, as \"" + it->second + "\" and \"" + str + "\"");
      }
    }
    context.clear();
    id.clear();
    str.clear();
    hasId = false;
    field = Field::None;
    return true;
  };
  std::string line;
  while (std::getline(in, line)) {
    ++r.line;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    if (line[0] == '#') {
      if (line.rfind("#,", 0) == 0 && line.find("fuzzy") != std::string::npos) nextFuzzy = true;
      continue;
    }
    if (line[0] == '"') {
      std::string* target = field == Field::Context ? &context : field == Field::Id ? &id : field == Field::Str ? &str : nullptr;
      if (!target) return r.Fail("a continued text without its msgid or msgstr");
      if (!Unquote(r, line, *target)) return false;
      continue;
    }
    const std::string keyword = line.substr(0, line.find(' '));
    if (keyword == "msgctxt" || (keyword == "msgid" && field != Field::Context)) {
      if (!finish()) return false;
      fuzzy = nextFuzzy;
      nextFuzzy = false;
      entryLine = r.line;
    }
    if (keyword == "msgctxt") {
      field = Field::Context;
      if (!Unquote(r, line, context)) return false;
    } else if (keyword == "msgid") {
      field = Field::Id;
      hasId = true;
      if (!Unquote(r, line, id)) return false;
    } else if (keyword == "msgstr") {
      if (!hasId) return r.Fail("msgstr without its msgid");
      field = Field::Str;
      if (!Unquote(r, line, str)) return false;
    } else {
      return r.Fail("expected msgctxt, msgid, msgstr or a quoted text");
    }
  }
  return finish();
}

void AppendEscaped(std::string& out, const std::string& text) {
  out += "    \"";
  for (const unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20 || c >= 0x7F || c == '?') {  // '?' : no trigraphs
      char octal[8];
      std::snprintf(octal, sizeof octal, "\\%03o", c);
      out += octal;
    } else {
      out += static_cast<char>(c);
    }
  }
  out += "\"\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: embed_translations OUTPUT.cpp LANG/FILE.po...\n");
    return 2;
  }
  std::map<std::string, Catalogue> languages;
  for (int i = 2; i < argc; ++i) {
    const std::filesystem::path path(argv[i]);
    const std::string language = path.parent_path().filename().string();
    if (!ReadPo(argv[i], languages[language])) return 1;
  }
  std::string out = "// Generated by embed_translations from resources/translations. Do not edit.\n";
  out += "#include \"translation_table.h\"\n\n#pragma GCC diagnostic ignored \"-Woverlength-strings\"\n\n";
  out += "namespace resources::detail {\n\nconst char kTranslationText[] =\n";
  std::string tables, catalogues;
  size_t offset = 0;
  for (const auto& [language, catalogue] : languages) {
    tables += "const TranslationEntry k_" + language + "[] = {\n";
    for (const auto& [key, value] : catalogue) {
      AppendEscaped(out, key);
      AppendEscaped(out, value);
      tables += "    {" + std::to_string(offset) + "u, " + std::to_string(key.size()) + "u, " +
                std::to_string(offset + key.size()) + "u, " + std::to_string(value.size()) + "u},\n";
      offset += key.size() + value.size();
    }
    if (catalogue.empty()) tables += "    {0u, 0u, 0u, 0u},\n";
    tables += "};\n\n";
    catalogues += "    {\"" + language + "\", k_" + language + ", " + std::to_string(catalogue.size()) + "},\n";
  }
  out += "    \"\";\n\n" + tables + "const Catalogue kCatalogues[] = {\n";
  if (languages.empty()) catalogues += "    {\"\", nullptr, 0},\n";
  out += catalogues + "};\n\nconst int kCatalogueCount = " + std::to_string(languages.size()) + ";\n\n}  // namespace resources::detail\n";
  std::ofstream file(argv[1], std::ios::binary);
  file << out;
  return file.good() ? 0 : 1;
}

#include "platform/library_loader.h"

#include <dlfcn.h>
#include <elf.h>

#include <cctype>
#include <cstring>
#include <fstream>
#include <vector>

#include "platform/ascii_case.h"

namespace platform {
namespace {

std::string Folded(std::string_view name) { return AsciiUppered(name); }

// Reads count bytes at offset; false when the file is shorter.
bool ReadAt(std::ifstream& in, uint64_t offset, void* out, uint64_t count) {
  in.clear();
  in.seekg(static_cast<std::streamoff>(offset));
  in.read(static_cast<char*>(out), static_cast<std::streamsize>(count));
  return in.good() || (in.eof() && static_cast<uint64_t>(in.gcount()) == count);
}

template <typename T>
bool ReadAt(std::ifstream& in, uint64_t offset, T* out) {
  return ReadAt(in, offset, out, sizeof(T));
}

}  // namespace

// Reads only what the names need: the ELF header, the section headers, the dynamic symbol
// table and its string table, not the whole file.
std::vector<std::string> ReadExportedNames(const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in.is_open()) {
    *error = "cannot read " + path;
    return {};
  }
  Elf64_Ehdr header;
  if (!ReadAt(in, 0, &header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
      header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_shentsize != sizeof(Elf64_Shdr)) {
    *error = path + " is not a 64-bit ELF shared object";
    return {};
  }
  std::vector<Elf64_Shdr> sections(header.e_shnum);
  if (!sections.empty() &&
      !ReadAt(in, header.e_shoff, sections.data(), uint64_t{sizeof(Elf64_Shdr)} * sections.size())) {
    *error = path + " has no dynamic symbol table";
    return {};
  }
  for (const Elf64_Shdr& symbols : sections) {
    if (symbols.sh_type != SHT_DYNSYM) continue;
    if (symbols.sh_link >= sections.size()) break;
    const Elf64_Shdr& strings = sections[symbols.sh_link];
    // Bounded by what a library of this size can hold, so a corrupt header cannot ask for gigabytes.
    constexpr uint64_t kLimit = uint64_t{64} << 20;
    if (symbols.sh_size > kLimit || strings.sh_size > kLimit) break;
    std::vector<Elf64_Sym> table(symbols.sh_size / sizeof(Elf64_Sym));
    std::string text(strings.sh_size, '\0');
    if (!ReadAt(in, symbols.sh_offset, table.data(), uint64_t{sizeof(Elf64_Sym)} * table.size()) ||
        !ReadAt(in, strings.sh_offset, text.data(), text.size()))
      break;
    std::vector<std::string> names;
    for (const Elf64_Sym& sym : table) {
      const int bind = ELF64_ST_BIND(sym.st_info);
      const int type = ELF64_ST_TYPE(sym.st_info);
      if (sym.st_shndx == SHN_UNDEF || (bind != STB_GLOBAL && bind != STB_WEAK) ||
          (type != STT_FUNC && type != STT_OBJECT && type != STT_GNU_IFUNC) || sym.st_name >= text.size())
        continue;
      const char* begin = text.data() + sym.st_name;
      names.emplace_back(begin, strnlen(begin, text.size() - sym.st_name));
    }
    return names;
  }
  *error = path + " has no dynamic symbol table";
  return {};
}

std::unique_ptr<Library> Library::Open(const std::string& absolutePath, std::string* error) {
  if (absolutePath.empty() || absolutePath.front() != '/') {
    *error = "refusing to load \"" + absolutePath + "\": not an absolute path";
    return nullptr;
  }
  std::vector<std::string> names = ReadExportedNames(absolutePath, error);
  if (names.empty()) {
    if (error->empty()) *error = absolutePath + " exports nothing";
    return nullptr;
  }
  dlerror();
  void* handle = dlopen(absolutePath.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* why = dlerror();
    *error = "cannot load " + absolutePath + ": " + (why ? why : "unknown error");
    return nullptr;
  }
  return std::unique_ptr<Library>(new Library(handle, absolutePath, std::move(names)));
}

Library::Library(void* handle, std::string path, std::vector<std::string> names)
    : m_handle(handle), m_path(std::move(path)), m_names(std::move(names)) {
  for (const std::string& name : m_names) m_byFoldedName.emplace(Folded(name), name);
}

Library::~Library() { dlclose(m_handle); }

void* Library::Find(std::string_view name) const {
  const auto it = m_byFoldedName.find(Folded(name));
  if (it == m_byFoldedName.end()) return nullptr;
  return dlsym(m_handle, it->second.c_str());
}

}  // namespace platform

// Inputs of a given size, and files in a working folder of their own.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace bk::bench {

// unit repeated and cut to exactly size bytes.
inline std::string Repeat(std::string_view unit, std::size_t size) {
  std::string out;
  while (out.size() < size) out.append(unit);
  out.resize(size);
  return out;
}

// A folder of the benchmark under the temporary folder, created.
inline std::filesystem::path MakeFolder(std::string_view name) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / std::string(name);
  std::filesystem::create_directories(dir);
  return dir;
}

// Writes the bytes as they are; the path as a string.
inline std::string WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  std::FILE* f = std::fopen(path.string().c_str(), "wb");
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
  return path.string();
}

}  // namespace bk::bench

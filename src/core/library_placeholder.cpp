// Keeps the library non-empty until its first module lands.
namespace {
[[maybe_unused]] constexpr int kLibraryPlaceholder = 0;
}

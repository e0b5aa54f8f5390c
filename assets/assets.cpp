// The pictures themselves are compiled in as resources by CMake; this unit gives the
// library a body.
namespace assets {
int linked = 0;
}  // namespace assets

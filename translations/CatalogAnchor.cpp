// The catalog libraries hold only resources; this gives each of them a source of its own.
namespace {
[[maybe_unused]] const int catalogAnchor = 0;
}  // namespace

// Loading libzip by its versioned name and finding each function the archive layer calls.
#include "platform/archive/LibZip.h"

#include <dlfcn.h>

#include <mutex>

namespace platform::archive {

namespace {

// dlsym returns an address without a type, so the type comes from the table field that is passed
// in. That field's declaration has to match the library's function; nothing checks it here.
template <typename Function>
bool find(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(::dlsym(library, name));
    return function != nullptr;
}

const LibZip* load() {
    // RTLD_NOW resolves the library's own symbols at once, so a gap shows here and not in a later
    // call. RTLD_LOCAL keeps its names from other libraries.
    void* library = ::dlopen(ZELVO_LIBZIP_FILE, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        return nullptr;
    }
    static LibZip functions{};
    LibZip& f = functions;
    // The chain stops at the first missing function and leaves the later fields null. Such a table
    // is never handed out: callers get all functions or a null pointer. A function added to the
    // table needs a line here too.
    const bool complete = find(library, "zip_close", f.zip_close) &&
                          find(library, "zip_delete", f.zip_delete) &&
                          find(library, "zip_discard", f.zip_discard) &&
                          find(library, "zip_error_code_zip", f.zip_error_code_zip) &&
                          find(library, "zip_error_fini", f.zip_error_fini) &&
                          find(library, "zip_error_init_with_code", f.zip_error_init_with_code) &&
                          find(library, "zip_error_strerror", f.zip_error_strerror) &&
                          find(library, "zip_fclose", f.zip_fclose) &&
                          find(library, "zip_file_add", f.zip_file_add) &&
                          find(library, "zip_file_get_error", f.zip_file_get_error) &&
                          find(library, "zip_fopen_index", f.zip_fopen_index) &&
                          find(library, "zip_fread", f.zip_fread) &&
                          find(library, "zip_get_error", f.zip_get_error) &&
                          find(library, "zip_get_num_entries", f.zip_get_num_entries) &&
                          find(library, "zip_open", f.zip_open) &&
                          find(library, "zip_set_file_compression", f.zip_set_file_compression) &&
                          find(library, "zip_source_file", f.zip_source_file) &&
                          find(library, "zip_source_free", f.zip_source_free) &&
                          find(library, "zip_stat_index", f.zip_stat_index) &&
                          find(library, "zip_stat_init", f.zip_stat_init);
    // The library stays loaded either way: what it may have set up is never unloaded under it.
    return complete ? &functions : nullptr;
}

}  // namespace

// The static makes loading happen once, even with several threads calling. A failure is remembered
// as well, so a null result stays null until the program ends.
const LibZip* libZip() {
    static const LibZip* const loaded = load();
    return loaded;
}

// Works without the library, since Archive::open names the file when loading has failed.
const char* libZipFileName() { return ZELVO_LIBZIP_FILE; }

}  // namespace platform::archive

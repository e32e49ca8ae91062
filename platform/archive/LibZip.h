// libzip, loaded when a set file is first opened rather than when the program starts.
#pragma once

#include <zip.h>

namespace platform::archive {

// The libzip functions the archive layer calls, by their own names. A start with the built-in
// pictures opens no set file, and so never maps libzip nor the cryptography library it links.
struct LibZip {
    decltype(&::zip_close) zip_close;
    decltype(&::zip_delete) zip_delete;
    decltype(&::zip_discard) zip_discard;
    decltype(&::zip_error_code_zip) zip_error_code_zip;
    decltype(&::zip_error_fini) zip_error_fini;
    decltype(&::zip_error_init_with_code) zip_error_init_with_code;
    decltype(&::zip_error_strerror) zip_error_strerror;
    decltype(&::zip_fclose) zip_fclose;
    decltype(&::zip_file_add) zip_file_add;
    decltype(&::zip_file_get_error) zip_file_get_error;
    decltype(&::zip_fopen_index) zip_fopen_index;
    decltype(&::zip_fread) zip_fread;
    decltype(&::zip_get_error) zip_get_error;
    decltype(&::zip_get_num_entries) zip_get_num_entries;
    decltype(&::zip_open) zip_open;
    decltype(&::zip_set_file_compression) zip_set_file_compression;
    decltype(&::zip_source_file) zip_source_file;
    decltype(&::zip_source_free) zip_source_free;
    decltype(&::zip_stat_index) zip_stat_index;
    decltype(&::zip_stat_init) zip_stat_init;
};

// The library's functions, loaded on the first call and kept for the process's life; nullptr
// when the library or one of its functions cannot be found.
const LibZip* libZip();

// The library's file name, for the message when it cannot be loaded.
const char* libZipFileName();

}  // namespace platform::archive

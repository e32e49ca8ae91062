// Tests of registration and of the failures of creation by ProgID.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/component/Automation.h"
#include "platform/component/ObjectFactory.h"
#include "platform/component/Registration.h"
#include "platform/registry/KeyHandle.h"

namespace {

using namespace platform::component;

const Guid ClassId{0x11111111, 0x2222, 0x3333, {0x44, 0x44, 0x55, 0x55, 0x55, 0x55, 0x55, 0x55}};
const Guid LibraryId{0x66666666, 0x7777, 0x8888, {0x99, 0x99, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA}};
const Guid InterfaceId{
    0xBBBBBBBB, 0xCCCC, 0xDDDD, {0xEE, 0xEE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}};

ServerDescription server(const std::filesystem::path& library) {
    ServerDescription description;
    description.classId = ClassId;
    description.className = "Thing";
    description.progId = "Test.Thing";
    description.isControl = true;
    description.library = library;
    description.typeLibrary = LibraryId;
    description.typeLibraryName = "Test";
    description.typeLibraryVersion = "2.3";
    description.typeLibraryLocale = 1033;
    description.typeLibraryHelp = "Test library";
    description.interfaces = {{InterfaceId, "_Thing"}};
    return description;
}

bool keyExists(const std::string& path) {
    return platform::registry::KeyHandle::open(platform::registry::CurrentUser, path).isOpen();
}

TEST(Registration, WritesEveryEntryAndRemovesExactlyThose) {
    ASSERT_EQ(registerServer(server("/opt/test/libthing.so")), S_Ok);
    EXPECT_EQ(classIdFromProgId("Test.Thing"), ClassId);
    EXPECT_EQ(classIdFromProgId("test.thing"), ClassId);
    EXPECT_EQ(serverLibrary(ClassId), std::filesystem::path("/opt/test/libthing.so"));
    const std::string cls = "Software\\Classes\\CLSID\\" + toString(ClassId);
    for (const std::string& key :
         {cls + "\\ProgID", cls + "\\Control", cls + "\\TypeLib", cls + "\\Version",
          "Software\\Classes\\TypeLib\\" + toString(LibraryId) + "\\2.3\\409\\linux64",
          "Software\\Classes\\Interface\\" + toString(InterfaceId) + "\\TypeLib"}) {
        EXPECT_TRUE(keyExists(key)) << key;
    }
    // Something else below Classes stays when the server goes.
    ASSERT_TRUE(platform::registry::KeyHandle::create(platform::registry::CurrentUser,
                                                      "Software\\Classes\\Other")
                    .isOpen());
    EXPECT_EQ(unregisterServer(server("/opt/test/libthing.so")), S_Ok);
    EXPECT_EQ(classIdFromProgId("Test.Thing"), std::nullopt);
    EXPECT_FALSE(keyExists(cls));
    EXPECT_FALSE(keyExists("Software\\Classes\\TypeLib\\" + toString(LibraryId)));
    EXPECT_FALSE(keyExists("Software\\Classes\\Interface\\" + toString(InterfaceId)));
    EXPECT_TRUE(keyExists("Software\\Classes\\Other"));
    // Unregistering again finds nothing and is no error.
    EXPECT_EQ(unregisterServer(server("/opt/test/libthing.so")), S_Ok);
}

TEST(Registration, RefusesUnusableDescriptions) {
    EXPECT_EQ(registerServer(server("relative/libthing.so")), SelfReg_E_Class);
    for (const char* progId : {"", "Test\\Thing", "A.Name.That.Is.Far.Too.Long.For.A.ProgId.x"}) {
        ServerDescription description = server("/opt/test/libthing.so");
        description.progId = progId;
        EXPECT_EQ(registerServer(description), SelfReg_E_Class) << progId;
        EXPECT_EQ(classIdFromProgId(progId), std::nullopt) << progId;
    }
}

struct CreationCase {
    const char* label;
    const char* library;  // "" registers nothing
    HResult expected;
};

void PrintTo(const CreationCase& value, std::ostream* out) { *out << value.label; }

class CreationFailureTest : public ::testing::TestWithParam<CreationCase> {
protected:
    void TearDown() override { unregisterServer(server("/unused")); }
};

// A file where the library should be that is no library at all: it cannot be loaded.
std::filesystem::path brokenLibrary() {
    const auto file = std::filesystem::path(std::getenv("XDG_CACHE_HOME")) / "libbroken.so";
    std::ofstream(file, std::ios::binary) << "\x7f"
                                             "ELF but nothing after it";
    return file;
}

TEST_P(CreationFailureTest, CreationFailsWithAnErrorRecord) {
    const CreationCase& c = GetParam();
    if (*c.library != 0) {
        ServerDescription description =
            server(std::string(c.library) == "broken" ? brokenLibrary() : c.library);
        ASSERT_EQ(registerServer(description), S_Ok);
    }
    ErrorRecord error;
    const AutomationObject object = AutomationObject::create("Test.Thing", &error);
    EXPECT_FALSE(object.valid());
    EXPECT_EQ(error.number, c.expected);
    EXPECT_EQ(error.source, "Test.Thing");
    EXPECT_EQ(error.description, describe(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Failures, CreationFailureTest,
    ::testing::Values(CreationCase{"NotRegistered", "", Co_E_ClassString},
                      CreationCase{"LibraryMissing", "/no/such/libthing.so", ModuleNotFound},
                      CreationCase{"NoEntryPoint", PLAIN_LIBRARY, ProcedureNotFound},
                      CreationCase{"NotALibrary", "broken", ModuleNotFound}),
    [](const auto& info) { return std::string(info.param.label); });

// A registry held locked by another program: creation fails at once with an error record, the
// way a missing class does, and works again once the registry is free.
TEST(Registration, CreationWhileTheRegistryIsLockedFailsAndLaterWorks) {
    ASSERT_EQ(registerServer(server(PLAIN_LIBRARY)), S_Ok);
    // The layer's own connection goes first: the lock wants the file to itself.
    const std::filesystem::path file = platform::registry::databasePath();
    platform::registry::setDatabasePath(file.string() + ".elsewhere");
    platform::registry::Key key = 0;
    platform::registry::openKey(platform::registry::CurrentUser, "Reconnect", 0, 0, &key);
    platform::registry::setDatabasePath(file);
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    ErrorRecord error;
    EXPECT_FALSE(AutomationObject::create("Test.Thing", &error).valid());
    EXPECT_NE(error.number, S_Ok);
    EXPECT_EQ(error.source, "Test.Thing");
    sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(holder);

    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    ErrorRecord later;
    EXPECT_FALSE(AutomationObject::create("Test.Thing", &later).valid());
    EXPECT_EQ(later.number, ProcedureNotFound);  // the library was reached this time
    unregisterServer(server(PLAIN_LIBRARY));
    platform::registry::setDatabasePath({});
}

TEST(Registration, ClassWithoutLibraryIsNotRegistered) {
    ASSERT_EQ(registerServer(server("/opt/test/libthing.so")), S_Ok);
    platform::registry::deleteTree(
        platform::registry::CurrentUser,
        "Software\\Classes\\CLSID\\" + toString(ClassId) + "\\InprocServer32");
    void* object = nullptr;
    EXPECT_EQ(createInstance("Test.Thing", IID_IDispatch, &object), RegDb_E_ClassNotRegistered);
    EXPECT_EQ(object, nullptr);
    unregisterServer(server("/opt/test/libthing.so"));
}

// A host loads a library on one thread while it creates from it on another: the library is
// loaded as creation loads it, and creation finds it so, or waits for the load, and answers as it
// would alone.
TEST(Registration, APreloadedLibraryIsTheOneCreationUses) {
    const auto copyOfPlain = [](const char* name) {
        const auto library = std::filesystem::path(std::getenv("XDG_CACHE_HOME")) / name;
        std::filesystem::copy_file(PLAIN_LIBRARY, library,
                                   std::filesystem::copy_options::overwrite_existing);
        return library;
    };
    const auto loaded = copyOfPlain("libloaded.so");
    ASSERT_EQ(dlopen(loaded.c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr);
    std::thread(preloadLibrary, loaded).join();
    EXPECT_NE(dlopen(loaded.c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr);

    const auto meanwhile = copyOfPlain("libmeanwhile.so");
    std::thread preloading(preloadLibrary, meanwhile);
    void* object = nullptr;
    EXPECT_EQ(createFromLibrary(meanwhile, ClassId, IID_IDispatch, &object), ProcedureNotFound);
    preloading.join();
    // What does not load is left for the creation to report.
    preloadLibrary("/no/such/libthing.so");
    preloadLibrary("relative.so");
    EXPECT_EQ(createFromLibrary("/no/such/libthing.so", ClassId, IID_IDispatch, &object),
              ModuleNotFound);
    EXPECT_EQ(object, nullptr);
}

TEST(Registration, LibraryEntryPointsMustExist) {
    EXPECT_EQ(registerLibrary(PLAIN_LIBRARY), ProcedureNotFound);
    EXPECT_EQ(registerLibrary("/no/such/library.so"), ModuleNotFound);
    EXPECT_EQ(registerLibrary("relative.so"), ModuleNotFound);
}

// What registerUnlessNamed finds registered and is given. The plain library cannot register
// itself (ProcedureNotFound), so that answer shows that it was asked to; S_Ok shows that the
// registration was left alone.
struct RegisterCase {
    const char* label;
    const char* registered;  // "" registers nothing; "link" a link to the plain library
    const char* given;
    HResult expected;
};

void PrintTo(const RegisterCase& value, std::ostream* out) { *out << value.label; }

class RegisterUnlessNamedTest : public ::testing::TestWithParam<RegisterCase> {
protected:
    void TearDown() override { unregisterServer(server("/unused")); }
};

TEST_P(RegisterUnlessNamedTest, ReplacesEveryRegistrationButOneOfTheSameFile) {
    const RegisterCase& c = GetParam();
    std::filesystem::path registered = c.registered;
    if (registered == "link") {
        registered = std::filesystem::path(std::getenv("XDG_CACHE_HOME")) / "libplain-link.so";
        std::filesystem::remove(registered);
        std::filesystem::create_symlink(PLAIN_LIBRARY, registered);
    }
    if (!registered.empty()) {
        ASSERT_EQ(registerServer(server(registered)), S_Ok);
    }
    // Another build's library is never loaded: loading it would end this test program.
    EXPECT_EQ(registerUnlessNamed("Test.Thing", c.given), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Registrations, RegisterUnlessNamedTest,
    ::testing::Values(
        RegisterCase{"SameFile", PLAIN_LIBRARY, PLAIN_LIBRARY, S_Ok},
        RegisterCase{"SameFileByALink", "link", PLAIN_LIBRARY, S_Ok},
        RegisterCase{"AnotherBuildsLibrary", EXITING_LIBRARY, PLAIN_LIBRARY, ProcedureNotFound},
        RegisterCase{"LibraryThatIsGone", "/no/longer/libthing.so", PLAIN_LIBRARY,
                     ProcedureNotFound},
        RegisterCase{"NothingRegistered", "", PLAIN_LIBRARY, ProcedureNotFound},
        RegisterCase{"GivenLibraryMissing", PLAIN_LIBRARY, "/no/such/library.so", ModuleNotFound},
        RegisterCase{"GivenPathRelative", PLAIN_LIBRARY, "relative.so", ModuleNotFound}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace

// Memory running out where the window layer takes it: the allocation after
// arming fails once, and the program must end with the right fatal error.
#include <cstdlib>
#include <new>

#include "wind/file_picker.h"
#include "wind/window.h"
#include "wind/toolkit_fixture.h"

namespace {

// Arms a single failure: the next allocation through any operator new below throws and clears the
// flag.
bool failNextAllocation = false;

// The flag is cleared before the throw so that the code handling the failure can allocate again. A
// size of 0 asks malloc for 1 byte, because malloc(0) may return null while operator new must not.
void* allocate(std::size_t size) {
  if (failNextAllocation) {
    failNextAllocation = false;
    throw std::bad_alloc();
  }
  if (void* block = std::malloc(size ? size : 1)) return block;
  throw std::bad_alloc();
}

}  // namespace

// These replace the global operators for the whole program, the standard containers and the test
// framework included. Since each block comes from malloc, each form of delete has to end in free.
void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
// Goes through allocate as well, so an armed failure also reaches nothrow callers, as a null
// pointer instead of an exception.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }

namespace ledgra {
namespace {

using HeapTest = ToolkitTest;

TEST_F(HeapTest, NoMemoryForATopicIsFatalErrorSix) {
  const ChildResult result = runInChild([] {
    Window window(1, 1, 1);
    window.addTopic("first");
    // Built before arming, or its own allocation would use up the failure. At 100 characters it is
    // too long for the small-string buffer, so storing a copy has to allocate.
    const std::string longTopic(100, 'x');
    failNextAllocation = true;
    window.addTopic(longTopic);
  });
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out, "Fatal Error (RudaDed No. 6) Insufficient memory to register topic.\n");
}

TEST_F(HeapTest, NoMemoryForASavedAreaIsFatalErrorFive) {
  const ChildResult result = runInChild([] {
    Window window(1, 1, 1);
    window.addTopic("topic");
    // Armed only after the topic is stored, so the failure falls inside draw() and gives error 5,
    // not error 6.
    failNextAllocation = true;
    window.draw();
  });
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out, "Fatal Error (RudaDed No. 5) Insufficient memory to create window.\n");
}

// A root with a few names, answered without touching the heap.
class SmallRoot : public DirectoryService {
 public:
  std::string currentDirectory() const override { return "/"; }
  std::string homeDirectory() const override { return ""; }
  // Stops as soon as visit returns false, yet still reports true, as the directory itself could be
  // read.
  bool forEachEntry(const std::string&, const Visit& visit) const override {
    for (const char* name : {".", "..", "a", "b"}) {
      if (!visit({name, false})) break;
    }
    return true;
  }
};

TEST_F(HeapTest, NoMemoryToSortADirectoryIsPickerStatusOne) {
  const SmallRoot root;
  FilePicker picker(root);
  picker.init(8, 4, 10, false, kAnyAttributes);
  std::string name = "old";
  // Set after init, so the failure belongs to pickFile. Here the error comes back as a status: the
  // old name is emptied, and no directory names or saved screen areas are left behind.
  failNextAllocation = true;
  EXPECT_EQ(picker.pickFile(name, "/*.*"), kPickNoMemory);
  EXPECT_EQ(name, "");
  EXPECT_EQ(picker.dirNameCount(), 0);
  EXPECT_EQ(saveStack().count(), 0);
}

}  // namespace
}  // namespace ledgra

// Memory running out where the window layer takes it: the allocation after
// arming fails once, and the program must end with the right fatal error.
#include <cstdlib>
#include <new>

#include "wind/window.h"
#include "wind/toolkit_fixture.h"

namespace {

bool failNextAllocation = false;

void* allocate(std::size_t size) {
  if (failNextAllocation) {
    failNextAllocation = false;
    throw std::bad_alloc();
  }
  if (void* block = std::malloc(size ? size : 1)) return block;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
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
    failNextAllocation = true;
    window.draw();
  });
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out, "Fatal Error (RudaDed No. 5) Insufficient memory to create window.\n");
}

}  // namespace
}  // namespace ledgra

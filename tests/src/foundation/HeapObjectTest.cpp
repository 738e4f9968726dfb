// Class instances live in guarded blocks and go back to the heap through their deleting destructors.
#include <gtest/gtest.h>

#include "ProgramExceptionCatcher.h"
#include "foundation/BlockGuard.h"
#include "foundation/HeapObject.h"
#include "foundation/ProgramException.h"

namespace {

class Empty : public HeapObject {};

class Base : public HeapObject {
  public:
    virtual ~Base() = default;
};

class Derived : public Base {
  public:
    explicit Derived(int* destroyed) : destroyed_(destroyed) {}
    ~Derived() override { ++*destroyed_; }

  private:
    int* destroyed_;
    char payload_[40] = {};
};

TEST(HeapObject, InstanceIsAGuardedBlockOfItsSize) {
    int destroyed = 0;
    Base* object = new Derived(&destroyed);
    const BlockGuard* header = HeaderOf(object);
    EXPECT_TRUE(IsBlockIntact(header));
    EXPECT_EQ(header->size, sizeof(Derived));

    EXPECT_EQ(ProgramExceptionRaisedBy([&] { delete object; }), 0u);
    EXPECT_EQ(destroyed, 1) << "deleting through the base runs the derived destructor";
}

TEST(HeapObject, EmptyClassTakesOneByte) {
    auto* object = new Empty;
    EXPECT_EQ(HeaderOf(object)->size, 1u);
    delete object;
}

TEST(HeapObject, DamagedInstanceIsCaughtWhenDeleted) {
    auto* object = new Empty;
    reinterpret_cast<BYTE*>(object)[1] = 'x';  // one past the object's byte
    EXPECT_EQ(ProgramExceptionRaisedBy([&] { delete object; }), EXC_BLOCK_DAMAGED);
    WriteBlockGuard(HeaderOf(object), 1);
    delete object;
}

}  // namespace

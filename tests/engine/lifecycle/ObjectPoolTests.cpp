/*
 * Runs the same tests on both pool classes, so they must agree on order. Items are named in the
 * order they are made, and draining the pool spells out its free list.
 */
#include "engine/lifecycle/pools/ObjectPool.h"

using namespace BrellowEngine;

namespace {

struct Item : IObjectPoolFFItem<Item> {
    char name = 0;
};

template <class Pool>
class ObjectPoolTest : public testing::Test {
protected:
    std::string Drain()
    {
        std::string names;
        while (const auto item = pool.Allocate())
            names += item->name;
        return names;
    }

    char nextName = 'a';
    std::string disposed;
    // Declared last, because filling the pool already uses nextName.
    Pool pool{5, [this] { return std::make_shared<Item>(Item{{}, nextName++}); },
              [this](const auto& item) { disposed += item->name; }};
};

using Pools = testing::Types<ObjectPool<Item>, ObjectPoolFF<Item>>;
TYPED_TEST_SUITE(ObjectPoolTest, Pools);

TYPED_TEST(ObjectPoolTest, HandsItemsOutInTheOrderInWhichTheyWereFreed)
{
    EXPECT_EQ(this->Drain(), "abcde");
    const auto items = this->pool.ActiveObjects();

    this->pool.Free(items[3]);
    this->pool.Free(items[1]);
    // The second free of d is ignored; otherwise it would be handed out twice.
    this->pool.Free(items[3]);
    this->pool.FreeOldest(1);
    this->pool.FreeSome([](const auto& item) { return item->name == 'e'; });
    EXPECT_EQ(this->Drain(), "dbae");

    // Only c is still free to return first, as the longest out.
    this->pool.FreeAll();
    EXPECT_EQ(this->Drain(), "cdbae");
}

TYPED_TEST(ObjectPoolTest, ShrinksByItsFreeItemsAndThenItsNewest)
{
    this->pool.Allocate();
    this->pool.Allocate();
    const auto newest = this->pool.Allocate();
    // Free items go first, e then d, followed by the newest active ones, c then b.
    this->pool.Size(1);
    EXPECT_EQ(this->disposed, "edcb");

    // No longer belongs to the pool, so it must not come back.
    this->pool.Free(newest);
    this->pool.Size(2);
    EXPECT_EQ(this->Drain(), "f");
}

} // namespace

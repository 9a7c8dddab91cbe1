/*
 * Checks the run-time class records that the macros attach to CObject classes, and the registry
 * that finds them by name. IsKindOf is answered from the base named in the macro, not from C++
 * inheritance, and the test classes make the two differ on purpose. Creating by name goes from the
 * registry to the class record to a new object, so a class must be registered before it is looked
 * up.
 */
#include "platform/Object.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class CTestBase : public CObject
{
    TV_DECLARE_SERIAL(CTestBase)
};

class CTestDerived : public CTestBase
{
    TV_DECLARE_SERIAL(CTestDerived)
};

// Dynamic only: names CObject as its record's base although C++ derives it further.
class CTestDynamic : public CTestBase
{
    TV_DECLARE_DYNAMIC(CTestDynamic)
};

TV_IMPLEMENT_SERIAL(CTestBase, CObject, kVersionableSchema)
TV_IMPLEMENT_SERIAL(CTestDerived, CTestBase, kVersionableSchema)
TV_IMPLEMENT_DYNAMIC(CTestDynamic, CObject)

} // namespace

TEST(RuntimeClass, KindOfFollowsTheRecordedBaseChain)
{
    CTestDerived derived;
    EXPECT_TRUE(derived.IsKindOf(TV_RUNTIME_CLASS(CTestDerived)));
    EXPECT_TRUE(derived.IsKindOf(TV_RUNTIME_CLASS(CTestBase)));
    EXPECT_TRUE(derived.IsKindOf(TV_RUNTIME_CLASS(CObject)));

    CTestDynamic dynamic;
    EXPECT_FALSE(dynamic.IsKindOf(TV_RUNTIME_CLASS(CTestBase)));
    EXPECT_TRUE(dynamic.IsKindOf(TV_RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(TV_RUNTIME_CLASS(CTestDynamic)->IsSerializable());
    // A dynamic-only class has a record but no way to create an object, and answers null instead
    // of failing.
    EXPECT_EQ(TV_RUNTIME_CLASS(CTestDynamic)->CreateObject(), nullptr);
}

TEST(RuntimeClass, RegistryCreatesByExactName)
{
    CClassRegistry& registry = CClassRegistry::Instance();
    registry.Register(TV_RUNTIME_CLASS(CTestBase));
    registry.Register(TV_RUNTIME_CLASS(CTestDerived));

    const CRuntimeClass* cls = registry.Find("CTestDerived");
    ASSERT_EQ(cls, TV_RUNTIME_CLASS(CTestDerived));
    // The caller owns the new object.
    std::unique_ptr<CObject> object(cls->CreateObject());
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetRuntimeClass(), TV_RUNTIME_CLASS(CTestDerived));
    // Neither another case nor a name one letter short may match.
    EXPECT_EQ(registry.Find("ctestderived"), nullptr);
    EXPECT_EQ(registry.Find("CTestDerive"), nullptr);

    auto names = registry.Names();
    EXPECT_NE(std::find(names.begin(), names.end(), "CTestBase"), names.end());
}

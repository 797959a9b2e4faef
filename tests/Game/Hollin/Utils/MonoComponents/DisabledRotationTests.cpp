/*
 * Checks with one parent and one child that the component cancels the parent's turn in the child's
 * world rotation.
 */
#include <gtest/gtest.h>

#include "Hollin/Utils/MonoComponents/DisabledRotation.h"
#include "Support/RuntimeFixture.h"
#include "engine/Core/GameObject.h"

using namespace Hollin::Utils;
using Engine::GameObject;
using Engine::Quaternion;
using Engine::Vector3;

using DisabledRotationTests = Testing::RuntimeFixture;

TEST_F(DisabledRotationTests, KeepsTheWorldRotationWhileTheParentTurns)
{
    GameObject& parent = GameObject::Create("Parent");
    GameObject& child = GameObject::Create("Child", parent.GetTransform());
    child.GetTransform().SetLocalPosition({1, 0, 0});
    child.GetTransform().SetRotation(Quaternion::Euler(0, 30, 0));
    child.AddComponent<DisabledRotation>();
    parent.GetTransform().SetRotation(Quaternion::Euler(0, 0, 90));
    // The component needs a frame to act after the parent has turned. The local offset (1, 0, 0),
    // turned 90 degrees about z, ends at (0, 1, 0).
    StepFrames(1);
    EXPECT_EQ(child.GetTransform().Rotation(), Quaternion::Euler(0, 30, 0));
    EXPECT_EQ(child.GetTransform().Position(), Vector3(0, 1, 0)) << "the position still follows the parent";
}

/*
 * Builds the whole of the park that OpenPark starts and checks it in two ways. The first test
 * looks at the data: names, texts, one object for each level, and the top rating. The second
 * watches the creatures until the park closes, then draws it from several places and compares the
 * triangles and draw calls with fixed limits.
 */
#include "game/park/areas/items/AreaItemBase.h"
#include "game/park/camera/CameraController.h"
#include "game/park/creatures/CreatureBase.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"
#include "tests/game/progression/OpenPark.h"

namespace {

void BuyEverything(OpenPark& park)
{
    for (const Handle<Area>& area : ParkManager::GetAllAreas()) {
        // A locked area is built before its items are upgraded to their highest level.
        if (!area->_pIsUnlocked())
            OpenPark::Build(area->_pId());
        for (const Handle<AreaItemBase>& item : area->_pAreaItems()) {
            while (!item->_pIsMaxLevel()) {
                item->Upgrade();
                park.Wait(0.1);
            }
        }
    }
}

TEST(OceanBay, EveryLevelHasItsObjectAndAllOfThemMakeTheTopRating)
{
    OpenPark park;
    BuyEverything(park);

    for (const Handle<Area>& area : ParkManager::GetAllAreas()) {
        // Compares two yes-or-no answers: EXIT must have no name, and an area with any other id
        // must have one.
        EXPECT_EQ(area->_pNameText().empty(), area->_pId() == "EXIT") << area->_pId();
        for (const Handle<AreaItemBase>& item : area->_pAreaItems()) {
            SCOPED_TRACE(item->Owner().Path());
            EXPECT_EQ(std::ssize(item->_pUpgradeObjs()), item->_pMaxLevel());
            EXPECT_FALSE(item->_pNameText().empty());
            EXPECT_FALSE(item->_pUpgradeText().empty());
        }
    }
    EXPECT_EQ(ParkManager::_pParkRating(), ParkManager::_pParkInfo()->_maxParkRating);
}

TEST(OceanBay, TheFullParkKeepsItsAnimalsInAndItsViewsWithinTheBudget)
{
    OpenPark park;
    BuyEverything(park);
    park.Wait(5);

    while (ParkManager::_pState() == EParkState::OPEN) {
        park.Wait(1);
        for (const Handle<Area>& area : ParkManager::GetAllAreas()) {
            for (const Handle<CreatureBase>& creature : area->Owner().GetComponentsInChildren<CreatureBase>()) {
                const Vec3 offset = creature->Owner().Position() - area->Owner().Find("Site")->Position();
                // Half the collider's width, less a margin of 0.8: a width of 12 allows 5.2 from
                // the site's middle. Height plays no part in the distance.
                const float radius = area->Owner().GetComponent<BoxCollider>()->size.x / 2 - 0.8f;
                ASSERT_LT(std::hypot(offset.x, offset.z), radius) << creature->Owner().Path();
            }
        }
    }

    // At closing time the park is at its fullest, and everyone comes down its middle. A pinch goes no higher than 14.
    for (const Vec3& view : {Vec3(-25, 14, -45), Vec3(25, 14, -45), Vec3(0, 14, -10), Vec3(0, 14, -20), Vec3(0, 14, -30),
                            Vec3(0, 14, -40), Vec3(0, 14, -45), Vec3(0, 14, -50)}) {
        CameraController::_pInstance()->_pCameraTrackerPosition(view);
        park.Wait(1.5);
        // The statistics below are read after this draw, from the view set above.
        Renderer::DrawOffscreen();
        EXPECT_LE(Renderer::Statistics().triangles, 60000) << view.x << ", " << view.z;
        EXPECT_LE(Renderer::Statistics().drawCalls, 150) << view.x << ", " << view.z;
    }
}

} // namespace

/*
 * Each test writes a small particle file, lets time pass with wait, and then counts the living
 * particles or reads single pixels. The base settings give particles that neither move nor change
 * colour, so whatever a test sees comes from the few settings it changes.
 */
#include "engine/particles/particles.h"

#include <gmock/gmock.h>

#include "engine/base/random.h"
#include "engine/render/snapshot.h"
#include "engine/storage/property_list.h"
#include "support/engine_test.h"

namespace zuvo {
namespace {

class ParticleSystems : public EngineTest {
protected:
    ParticleSystems() { writePicture("spark.png", 4, 4); }

    // Ten red squares a second, which live for two.
    Particles& addSparks(const Dictionary& changes = {}) {
        // The rate follows from two of these values: 20 particles at most, living 2 seconds each,
        // make 10 a second.
        Dictionary list{
            {"textureFileName", "spark.png"}, {"maxParticles", 20},       {"particleLifespan", 2},
            {"startParticleSize", 10},        {"finishParticleSize", 10}, {"startColorRed", 1},
            {"startColorAlpha", 1},           {"finishColorRed", 1},      {"finishColorAlpha", 1}};
        for (const auto& [key, value] : changes) list.set(key, value);
        writeAsset("sparks.plist", formatPropertyList(list));
        return layer().add<Particles>("sparks.plist");
    }

    // Takes y counted from the bottom, as nodes do, and turns it into the image's row from the
    // top.
    static Colour pixel(int x, int y) { return snapshot().at(x, 767 - y); }
};

TEST_F(ParticleSystems, EmitsAtItsRateUntilItsDurationEndsOrItIsStopped) {
    Particles& endless = addSparks();
    // Half a second at 10 a second gives 5 particles.
    Particles& burst = addSparks().duration(0.5);
    const Particles& stopped = addSparks().stop();
    wait(1);
    EXPECT_EQ(endless.count(), 10);
    EXPECT_EQ(burst.count(), 5);
    EXPECT_FALSE(burst.emitting());
    EXPECT_EQ(stopped.count(), 0);

    EXPECT_EQ(burst.restart().count(), 0);
    wait(1);
    EXPECT_EQ(burst.count(), 5);
    wait(5);
    EXPECT_EQ(burst.count(), 0);
    // After 7 seconds the system has long been full, and new particles only replace those that
    // die, so one may be lacking at this moment.
    EXPECT_THAT(endless.stop().count(), testing::AnyOf(19, 20));
}

TEST_F(ParticleSystems, AParticleFliesFromWhereItWasEmitted) {
    // A duration of 0.1 emits one particle. In a second it rises 100 and drifts 80 / 2 = 40 to the
    // right; at scale 2 that leads from (200, 200) to (280, 400). Its square is 20 wide and ends
    // at x = 290, between the two pixels checked.
    Particles& sparks = addSparks({{"duration", 0.1}, {"angle", 90}, {"speed", 100}, {"gravityx", 80}});
    sparks.at({200, 200}).scale(2);
    wait(0.1);
    // Moving the system must not take along what is already flying, whereas moving the layer,
    // further down, does.
    sparks.at({700, 100});
    wait(1);
    EXPECT_EQ(pixel(288, 408), colours::red);
    EXPECT_EQ(pixel(292, 408), colours::black);

    layer().at({100, 0});  // as when a map is dragged
    EXPECT_EQ(pixel(388, 408), colours::red);
}

TEST_F(ParticleSystems, AScreenCanChangeTheColours) {
    addSparks({{"duration", 0.1}}).at({50, 50}).startColour({0, 1, 0, 1}, {}).endColour({0, 0, 1, 1}, {});
    wait(0.6);
    // Born at 0.1, the particle has lived 0.5 of its 2 seconds: a quarter of the way from green to
    // blue, so 191 and 64.
    EXPECT_EQ(pixel(50, 50), Colour(0, 191, 64));
}

TEST_F(ParticleSystems, TakeTheirPictureFromASpriteThatShowsOne) {
    writePicture("leaf.png", 4, 4, colours::green);
    const Sprite& leaf = layer().add<Sprite>("leaf.png").hide();
    const Sprite& nothing = layer().add<Sprite>();
    const Particles::Shade white{1, 1, 1, 1};
    // White leaves the picture's own green as it is. The leaf is hidden and still lends its
    // picture.
    addSparks({{"duration", 0.1}}).at({50, 50}).startColour(white, {}).endColour(white, {}).textureFrom(leaf);
    // A sprite without a picture changes nothing, so the red sparks stay.
    addSparks({{"duration", 0.1}}).at({150, 50}).textureFrom(nothing);
    wait(0.3);
    EXPECT_EQ(pixel(50, 50), colours::green);
    EXPECT_EQ(pixel(150, 50), colours::red);
}

TEST_F(ParticleSystems, LeavesTheGamesDrawsAlone) {
    const auto draws = [] { return std::tuple{randomInt(0, 1'000'000), rng::arc4random(), rng::rand()}; };
    const auto undisturbed = draws();
    // Starts the same sequence again, so a single draw taken by the particles would shift the
    // numbers compared below.
    rng::seed(1);
    addSparks({{"angleVariance", 180}});
    wait(1);
    EXPECT_EQ(draws(), undisturbed);
}

TEST_F(ParticleSystems, ADamagedFileEmitsNothingAndIsLoggedOnce) {
    const Member damages[] = {{"maxParticles", 2'000'000'000},
                              {"maxParticles", -1},
                              {"particleLifespan", 0},
                              {"speed", 1e300},
                              {"textureFileName", ""}};
    for (const Member& damage : damages) {
        // Cleared in each round, so that every kind of damage has to log its own single complaint.
        complaints.clear();
        const Particles& sparks = addSparks({damage});
        wait(0.5);
        EXPECT_EQ(sparks.count(), 0) << damage.key;
        EXPECT_EQ(complaints.size(), 1) << damage.key;
    }
    complaints.clear();
    writeAsset("cut.plist", "<plist><dict><key>speed");
    // Restarting must neither wake the damaged system nor log a second time.
    const Particles& cut = layer().add<Particles>("cut.plist").restart();
    wait(0.5);
    EXPECT_EQ(cut.count(), 0);
    EXPECT_EQ(complaints.size(), 1);
}

}  // namespace
}  // namespace zuvo

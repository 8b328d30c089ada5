/*
 * Registers Bell in one source file, as several tests include its header.
 */
#include "AnimationFixture.h"

ENGINE_TYPE(engine::animation_test::Bell);

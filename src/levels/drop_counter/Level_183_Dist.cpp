/*
 * Turns a rabbit's contact into a loss; tagged_item returns null for anything else.
 */
#include "src/levels/drop_counter/Level_183_Dist.h"

#include "src/levels/drop_counter/drop_support.h"

void Level_183_Dist::on_collision_enter(const engine::contact& c) {
    if (mindbend::drop::tagged_item(c, rabbit_tag)) AnswerWrong();
}

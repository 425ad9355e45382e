#include "engine/core/world.h"

int main() {
  ember::World world;
  world.Frame(0.02f);
  return 0;
}

// The floor of a first frame in a window: a bare SDL program that opens a window and a
// renderer as the game does, clears once, presents and says so on stderr, then quits.
// bench/first_frame.py times it like the game, so the game's first frame is judged
// against what the machine and its X server can do at all.
//
//   window_floor [WxH]     (default 1280x720)
#include <SDL.h>

#include <cstdio>

int main(int argc, char** argv) {
  int width = 1280, height = 720;
  if (argc > 1 && std::sscanf(argv[1], "%dx%d", &width, &height) != 2) {
    std::fprintf(stderr, "usage: window_floor [WxH]\n");
    return 2;
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "window_floor: %s\n", SDL_GetError());
    return 1;
  }
  const bool vsync = SDL_getenv("DREAMHOP_NO_VSYNC") == nullptr;
  SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer =
      window != nullptr
          ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0))
          : nullptr;
  if (renderer == nullptr) {
    std::fprintf(stderr, "window_floor: %s\n", SDL_GetError());
    SDL_Quit();
    return 1;
  }
  SDL_SetRenderDrawColor(renderer, 160, 200, 240, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  std::fprintf(stderr, "first frame presented\n");
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

// The least that a windowed program can do: the yardstick for the game's start-up time and memory.

#include <SDL.h>

#include "bench/ProbeReport.h"

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window =
        SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960, 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    SDL_RenderClear(renderer);
    SDL_RenderFillRect(renderer, nullptr);
    SDL_RenderPresent(renderer);
    gridlash::Bench::ReportMilestone("bare_window");
    SDL_Quit();
}

#!/usr/bin/env python3
"""Synthesise the flow screens' sounds into data/sounds/ with make_sounds.py's instruments:
a door opening on a level map, a button press, a story page turning, the puzzle finished
and the game-over sigh.  Run: python3 tools/make_sounds_flow.py"""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_sounds as ms  # noqa: E402


def flow_effects(rng):
    ms.effect('flow_door.wav', ms.mix(ms.arpeggio([67, 71, 74, 79], 0.07, 0.3, decay=6),
                                      [v * 0.25 for v in ms.noise(0.25, rng, 10, 0.9, a=0.02)]))
    ms.effect('flow_button.wav', ms.mix(ms.tone(660, 0.09, 'sine', sweep=880, decay=18), ms.tone(1320, 0.05, 'sine', decay=30)))
    ms.effect('flow_page.wav', [v * 0.7 for v in ms.noise(0.28, rng, 6, 0.92, a=0.04, r=0.12)])
    ms.effect('flow_puzzle_done.wav', ms.arpeggio([72, 76, 79, 84, 88, 91, 96], 0.08, 0.4, decay=4))
    ms.effect('flow_game_over.wav', ms.arpeggio([72, 67, 64, 60], 0.16, 0.45, decay=3))


if __name__ == '__main__':
    flow_effects(random.Random(5))

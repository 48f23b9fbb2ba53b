#!/usr/bin/env python3
"""The art of the boot screen, the main menu, its settings panel and the dream world
selection: logo, title letters and balloon, buttons, settings widgets, world pictures and
their screens, padlocks and the keyboard focus ring. Writes data/sprites/menus/.
Usage: python3 tools/art/menus_front.py"""
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import *


def focus_ring():
    # One world unit square, stretched over the focused entry: a soft glow with a bright rim.
    s = SVG(100, 100)
    s.add(rect(4, 4, 92, 92, '#fff6a8', 18, '#ffffff', 7, op=0.35))
    s.add(rect(4, 4, 92, 92, None, 18, '#ffd84a', 4))
    s.save('menus/focus_ring.svg')


def main():
    focus_ring()


if __name__ == '__main__':
    main()

#!/usr/bin/env python3
"""Drives and pictures windows on an X display (Xvfb) with nothing but the X libraries that Wine
already needs, libX11 and libXtst, through ctypes:

  xscreen.py find TITLE            prints the window's "X Y WIDTH HEIGHT" on the screen
  xscreen.py keys TITLE KEY...     focuses the window and presses each key, e.g. alt+s p Escape
  xscreen.py grab X Y W H OUT.png  writes that part of the screen as a PNG
"""
import ctypes
import struct
import sys
import time
import zlib

x11 = ctypes.CDLL("libX11.so.6")
xtst = ctypes.CDLL("libXtst.so.6")

Window = ctypes.c_ulong
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = Window
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XQueryTree.argtypes = [ctypes.c_void_p, Window, ctypes.POINTER(Window), ctypes.POINTER(Window),
                           ctypes.POINTER(ctypes.POINTER(Window)), ctypes.POINTER(ctypes.c_uint)]
x11.XFetchName.argtypes = [ctypes.c_void_p, Window, ctypes.POINTER(ctypes.c_char_p)]
x11.XFree.argtypes = [ctypes.c_void_p]
x11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, Window, ctypes.c_void_p]
x11.XTranslateCoordinates.argtypes = [ctypes.c_void_p, Window, Window, ctypes.c_int, ctypes.c_int,
                                      ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int),
                                      ctypes.POINTER(Window)]
x11.XStringToKeysym.restype = ctypes.c_ulong
x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
x11.XKeysymToKeycode.restype = ctypes.c_ubyte
x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XSetInputFocus.argtypes = [ctypes.c_void_p, Window, ctypes.c_int, ctypes.c_ulong]
x11.XRaiseWindow.argtypes = [ctypes.c_void_p, Window]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int)]


x11.XGetImage.restype = ctypes.POINTER(XImage)
x11.XGetImage.argtypes = [ctypes.c_void_p, Window, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                          ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
Z_PIXMAP = 2
ALL_PLANES = 0xFFFFFFFF
REVERT_TO_PARENT = 2


def children(display, window):
    root, parent = Window(), Window()
    kids, count = ctypes.POINTER(Window)(), ctypes.c_uint()
    if not x11.XQueryTree(display, window, ctypes.byref(root), ctypes.byref(parent),
                          ctypes.byref(kids), ctypes.byref(count)):
        return []
    found = [kids[i] for i in range(count.value)]
    if kids:
        x11.XFree(kids)
    return found


def find(display, window, title):
    name = ctypes.c_char_p()
    if x11.XFetchName(display, window, ctypes.byref(name)) and name.value:
        matched = name.value.decode("utf-8", "replace") == title
        if matched:
            return window
    for child in children(display, window):
        found = find(display, child, title)
        if found:
            return found
    return None


def geometry(display, window):
    attributes = (ctypes.c_int * 64)()  # XWindowAttributes begins with x, y, width, height
    x11.XGetWindowAttributes(display, window, attributes)
    x, y, child = ctypes.c_int(), ctypes.c_int(), Window()
    x11.XTranslateCoordinates(display, window, x11.XDefaultRootWindow(display), 0, 0,
                              ctypes.byref(x), ctypes.byref(y), ctypes.byref(child))
    return x.value, y.value, attributes[2], attributes[3]


def window_named(display, title):
    window = find(display, x11.XDefaultRootWindow(display), title)
    if not window:
        sys.exit(f"xscreen.py: no window is named {title!r}")
    return window


def press(display, key):
    codes = [x11.XKeysymToKeycode(display, x11.XStringToKeysym(
        {"alt": b"Alt_L", "ctrl": b"Control_L", "shift": b"Shift_L"}.get(part, part.encode())))
        for part in key.split("+")]
    if 0 in codes:
        sys.exit(f"xscreen.py: no key {key!r}")
    for code in codes:
        xtst.XTestFakeKeyEvent(display, code, True, 0)
    for code in reversed(codes):
        xtst.XTestFakeKeyEvent(display, code, False, 0)
    x11.XSync(display, False)
    time.sleep(0.5)


def png(width, height, rows):
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    raw = b"".join(b"\0" + row for row in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def grab(display, x, y, width, height, path):
    image = x11.XGetImage(display, x11.XDefaultRootWindow(display), x, y, width, height,
                          ALL_PLANES, Z_PIXMAP)
    if not image or image.contents.bits_per_pixel != 32:
        sys.exit("xscreen.py: cannot read the screen as 32-bit pixels")
    line = image.contents.bytes_per_line
    data = ctypes.string_at(image.contents.data, line * height)
    rows = []
    for row in range(height):
        pixels = data[row * line:row * line + 4 * width]
        rgb = bytearray(3 * width)
        rgb[0::3], rgb[1::3], rgb[2::3] = pixels[2::4], pixels[1::4], pixels[0::4]
        rows.append(bytes(rgb))
    with open(path, "wb") as out:
        out.write(png(width, height, rows))


def main(args):
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("xscreen.py: cannot open the display; set DISPLAY")
    if len(args) == 2 and args[0] == "find":
        print(*geometry(display, window_named(display, args[1])))
    elif len(args) >= 3 and args[0] == "keys":
        window = window_named(display, args[1])
        x11.XRaiseWindow(display, window)
        x11.XSetInputFocus(display, window, REVERT_TO_PARENT, 0)
        x11.XSync(display, False)
        for key in args[2:]:
            press(display, key)
    elif len(args) == 6 and args[0] == "grab":
        grab(display, *map(int, args[1:5]), args[5])
    else:
        sys.exit(__doc__)


main(sys.argv[1:])

#!/usr/bin/env python3
"""Writes the icon and bitmap files the resource tests compile in.

Each picture follows a formula that the tests compute again, so a decoder
fault shows as a wrong pixel. Run from this folder; the outputs are committed.
"""
import struct


def row_bytes(bits):
    """Pads a row of packed bits to a multiple of 4 bytes."""
    data = bytearray()
    for start in range(0, len(bits), 8):
        chunk = bits[start:start + 8] + [0] * (8 - len(bits[start:start + 8]))
        data.append(sum(bit << (7 - i) for i, bit in enumerate(chunk)))
    return pad(data)


def pad(data):
    return bytes(data) + b"\0" * (-len(data) % 4)


def info_header(width, height, bit_count, colours=0):
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, bit_count, 0, 0, 0, 0, colours, 0)


def nibble_rows(width, height, index_of):
    rows = []
    for y in reversed(range(height)):
        data = bytearray()
        for x in range(0, width, 2):
            data.append(index_of(x, y) << 4 | index_of(x + 1, y))
        rows.append(pad(data))
    return b"".join(rows)


def mask_rows(width, height, transparent):
    return b"".join(row_bytes([1 if transparent(x, y) else 0 for x in range(width)])
                    for y in reversed(range(height)))


PALETTE = [(i * 16, 255 - i * 16, (i * 37) % 256) for i in range(16)]  # (red, green, blue)


def four_bit_icon():
    """32 x 32, 16 colours: index (x / 2 + y) % 16, the four left columns transparent."""
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)
    return (info_header(32, 64, 4) + palette + nibble_rows(32, 32, lambda x, y: (x // 2 + y) % 16)
            + mask_rows(32, 32, lambda x, y: x < 4))


def true_colour_icon(bit_count, size):
    """red 16x, green 16y, blue 0x80; 32-bit: alpha 16x + 15; 24-bit: mask on the diagonal."""
    rows = []
    for y in reversed(range(size)):
        data = bytearray()
        for x in range(size):
            data += bytes([0x80, y * 16, x * 16])
            if bit_count == 32:
                data.append(x * 16 + 15)
        rows.append(pad(data))
    transparent = (lambda x, y: False) if bit_count == 32 else (lambda x, y: x == y)
    return info_header(size, size * 2, bit_count) + b"".join(rows) + mask_rows(size, size, transparent)


def icon_file(images):
    """images: (width, height, colour count, bit count, DIB bytes)."""
    header = struct.pack("<HHH", 0, 1, len(images))
    offset = len(header) + 16 * len(images)
    entries, bodies = b"", b""
    for width, height, colours, bit_count, dib in images:
        entries += struct.pack("<BBBBHHII", width, height, colours, 0, 1, bit_count, len(dib), offset + len(bodies))
        bodies += dib
    return header + entries + bodies


def bitmap_file(width, height):
    """24-bit, bottom-up: red 50x, green 100y, blue 200 (width 5 so rows need padding)."""
    rows = b"".join(pad(b"".join(bytes([200, y * 100, x * 50]) for x in range(width)))
                    for y in reversed(range(height)))
    dib = info_header(width, height, 24) + rows
    return struct.pack("<2sIHHI", b"BM", 14 + len(dib), 0, 0, 14 + 40) + dib


def main():
    with open("test_icon.ico", "wb") as out:
        out.write(icon_file([(32, 32, 16, 4, four_bit_icon()), (16, 16, 0, 32, true_colour_icon(32, 16))]))
    with open("test_true_colour.ico", "wb") as out:
        out.write(icon_file([(16, 16, 0, 24, true_colour_icon(24, 16))]))
    with open("test_bitmap.bmp", "wb") as out:
        out.write(bitmap_file(5, 3))


if __name__ == "__main__":
    main()

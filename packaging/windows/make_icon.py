"""Writes a Windows icon file whose images are the given PNG files, as
Windows Vista and later read them: each entry holds its PNG unchanged.
Usage: make_icon.py OUT.ico IMAGE.png..."""
import struct
import sys


def png_size(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        raise SystemExit("make_icon.py: not a PNG file")
    return struct.unpack(">II", data[16:24])


def main(out, images):
    pngs = []
    for name in images:
        with open(name, "rb") as f:
            pngs.append(f.read())
    header = struct.pack("<HHH", 0, 1, len(pngs))
    offset = len(header) + 16 * len(pngs)
    entries = b""
    for data in pngs:
        width, height = png_size(data)
        if width > 256 or height > 256:
            raise SystemExit("make_icon.py: an icon image is at most 256 pixels wide")
        # 256 is written as 0; colour count 0, planes 1, 32 bits per pixel.
        entries += struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    with open(out, "wb") as f:
        f.write(header + entries + b"".join(pngs))


if __name__ == "__main__":
    if len(sys.argv) < 3:
        raise SystemExit(__doc__)
    main(sys.argv[1], sys.argv[2:])

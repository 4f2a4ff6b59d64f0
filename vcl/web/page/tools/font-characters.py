#!/usr/bin/env python3
# Lists the characters that the page's font must draw: printable ASCII, the
# half-width katakana, and every character of the program's own texts, read from
# the form resource and from the string literals of the sources that hold them.
"""Usage: font-characters.py OUTPUT SOURCE...

A .dfm source is read as the UTF-8 form resource: each quoted string counts,
but a font's name.
Any other source is read as C++: each string literal counts, its escapes turned
into bytes; bytes that are valid UTF-8 are display text, any others code page 932
text, the program's own encoding of a text. A source that holds no character
beyond ASCII, or a literal that is neither, fails: a text has moved or changed
its form, and the list would silently lose it.

OUTPUT gets the characters, sorted by code point, as UTF-8 with no newline."""

import re
import sys
import unicodedata

PRINTABLE_ASCII = range(0x20, 0x7F)
HALF_WIDTH_KATAKANA = range(0xFF61, 0xFFA0)


def DfmStrings(text):
    # A font's name is never drawn.
    text = re.sub(r"^\s*Font\.Name\s*=.*$", "", text, flags=re.M)
    # 'it''s' is one string with a quote in it; #1234 joins a character by its code.
    for match in re.finditer(r"(?:'(?:[^'\n]|'')*'|#[0-9]+)+", text):
        parts = re.findall(r"'((?:[^'\n]|'')*)'|#([0-9]+)", match.group(0))
        yield "".join(quoted.replace("''", "'") if not code else chr(int(code)) for quoted, code in parts)


def CppLiteralBodies(text):
    # Skips comments and character literals, so that a quote in either starts nothing.
    position = 0
    token = re.compile(r'//[^\n]*|/\*.*?\*/|\'(?:[^\'\\\n]|\\.)*\'|"((?:[^"\\\n]|\\.)*)"', re.S)
    while (match := token.search(text, position)) is not None:
        if match.group(0).startswith('"'):
            yield match.group(1)
        position = match.end()


def LiteralBytes(body):
    escapes = {"n": b"\n", "t": b"\t", "r": b"\r", "0": b"\0", "\\": b"\\", '"': b'"', "'": b"'"}
    out = bytearray()
    for match in re.finditer(r"\\x([0-9A-Fa-f]+)|\\([0-7]{1,3})|\\(.)|(.)", body, re.S):
        hexDigits, octalDigits, escaped, plain = match.groups()
        if hexDigits is not None:
            out.append(int(hexDigits, 16))
        elif octalDigits is not None:
            out.append(int(octalDigits, 8))
        elif escaped is not None:
            out += escapes[escaped]
        else:
            out += plain.encode("utf-8")
    return bytes(out)


def CppStrings(text, source):
    for body in CppLiteralBodies(text):
        raw = LiteralBytes(body)
        for encoding in ("utf-8", "cp932"):
            try:
                yield raw.decode(encoding)
                break
            except UnicodeDecodeError:
                pass
        else:
            sys.exit(f"{source}: the literal \"{body}\" is neither UTF-8 nor code page 932")


def SourceCharacters(source):
    with open(source, encoding="utf-8") as file:
        text = file.read()
    strings = DfmStrings(text) if source.endswith(".dfm") else CppStrings(text, source)
    characters = {character for string in strings for character in string if ord(character) >= 0x80}
    if not characters:
        sys.exit(f"{source}: no text beyond ASCII in it; is it still where the program's texts are?")
    return characters


def main(arguments):
    if len(arguments) < 2:
        sys.exit(__doc__)
    output, sources = arguments[0], arguments[1:]
    characters = {chr(code) for code in [*PRINTABLE_ASCII, *HALF_WIDTH_KATAKANA]}
    for source in sources:
        characters |= SourceCharacters(source)
    # Control characters are never drawn; spaces, the ideographic one too, are.
    characters = sorted(character for character in characters if unicodedata.category(character) != "Cc")
    with open(output, "w", encoding="utf-8", newline="") as file:
        file.write("".join(characters))


if __name__ == "__main__":
    main(sys.argv[1:])

#!/usr/bin/env python3
# Tests of font-characters.py: which characters of the form resource and of the
# sources' string literals the page's font is made to hold.
"""Usage: font_characters_test.py PATH/TO/font-characters.py"""

import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = None
BASE = {chr(code) for code in [*range(0x20, 0x7F), *range(0xFF61, 0xFFA0)]}


def Run(files):
    """Runs the script over files {name: bytes}; gives (exit code, characters beyond the base, stderr)."""
    with tempfile.TemporaryDirectory() as folder:
        paths = []
        for name, content in files.items():
            paths.append(os.path.join(folder, name))
            with open(paths[-1], "wb") as file:
                file.write(content)
        output = os.path.join(folder, "characters.txt")
        result = subprocess.run([sys.executable, SCRIPT, output, *paths], capture_output=True, text=True)
        if result.returncode != 0:
            return result.returncode, None, result.stderr
        with open(output, encoding="utf-8") as file:
            text = file.read()
        if list(text) != sorted(set(text)):
            raise AssertionError("the list is not sorted without repeats")
        return 0, set(text) - BASE, result.stderr


class FontCharactersTest(unittest.TestCase):
    def test_texts_found(self):
        cases = [
            # what the source holds | the characters it contributes
            ("Form.dfm", "  Caption = '変換！'\n", {"変", "換", "！"}),
            ("Form.dfm", "  Caption = '全角　空白'\n", {"全", "角", "\u3000", "空", "白"}),
            ("Form.dfm", "  Caption = 'a''b' + #12354 + 'い'\n", {"あ", "い"}),
            ("Form.dfm", "  Font.Name = 'ＭＳ Ｐゴシック'\n  Caption = '字'\n", {"字"}),
            ("Text.h", 'auto t = "\\x82\\xC7\\x82\\xB1";\n', {"ど", "こ"}),
            ("Text.h", 'auto t = "\\x81\\xA1";\n', {"■"}),
            ("Text.cpp", 'auto t = "\\xe3\\x80\\x93";\n', {"〓"}),
            # valid in both encodings: UTF-8 is display text, taken as it is
            ("Text.cpp", 'auto t = "\\xc3\\xa9";\n', {"é"}),
            ("Text.cpp", 'auto t = "\\x83\\x81" "\\x83\\x82";\n', {"メ", "モ"}),
            ("Text.cpp", '// "無視" in a comment\nauto t = "\\x95\\xb6";\n', {"文"}),
            ("Text.cpp", '/* "無視" */ char q = \'"\'; auto t = "\\x8e\\x9a\\n";\n', {"字"}),
            ("Text.cpp", 'auto t = "直接";\n', {"直", "接"}),
        ]
        for name, source, expected in cases:
            with self.subTest(source=source):
                code, found, errors = Run({name: source.encode("utf-8")})
                self.assertEqual(code, 0, errors)
                self.assertEqual(found, expected)

    def test_sources_joined(self):
        code, found, errors = Run({"Form.dfm": "Caption = '変'\n".encode(), "Text.h": b'x = "\\x8a\\xb7";\n'})
        self.assertEqual(code, 0, errors)
        self.assertEqual(found, {"変", "換"})

    def test_refused(self):
        cases = [
            # a source with no text beyond ASCII: the texts have moved
            ("Text.cpp", 'auto t = "plain"; // "漢字" only in a comment\n', "no text beyond ASCII"),
            ("Form.dfm", "  Font.Name = 'ＭＳ Ｐゴシック'\n", "no text beyond ASCII"),
            # a literal in neither encoding
            ("Text.cpp", 'auto t = "\\x82\\xC7"; auto u = "\\x82";\n', "neither UTF-8 nor code page 932"),
        ]
        for name, source, message in cases:
            with self.subTest(source=source):
                code, _, errors = Run({name: source.encode("utf-8")})
                self.assertNotEqual(code, 0)
                self.assertIn(message, errors)


if __name__ == "__main__":
    SCRIPT = sys.argv.pop(1)
    unittest.main()

#!/usr/bin/env python3
# Tests of the page's font as the build made it: exactly the listed characters,
# a name of its own (not the original's), the same bytes when made again.
"""Usage: font_subset_test.py SUBSET-SCRIPT ORIGINAL CHARACTERS BUILT-WOFF2"""

import os
import subprocess
import sys
import tempfile
import unittest

from fontTools.ttLib import TTFont

ARGUMENTS = None


class FontSubsetTest(unittest.TestCase):
    def setUp(self):
        self.script, self.original, self.charactersPath, self.built = ARGUMENTS
        with open(self.charactersPath, encoding="utf-8") as file:
            self.characters = file.read()

    def test_holds_the_listed_characters_and_no_others(self):
        font = TTFont(self.built)
        self.assertEqual(font.flavor, "woff2")
        self.assertEqual({chr(code) for code in font.getBestCmap()}, set(self.characters))

    def test_carries_no_name_of_the_original(self):
        font = TTFont(self.built)
        original = TTFont(self.original)
        originalNames = {original["name"].getDebugName(nameID) for nameID in (1, 4, 6)}
        for record in font["name"].names:
            if record.nameID in (1, 3, 4, 6):
                with self.subTest(nameID=record.nameID, langID=record.langID):
                    name = record.toUnicode()
                    self.assertNotIn("IPA", name)
                    self.assertFalse(any(originalName in name for originalName in originalNames))
        self.assertNotIn("ipag", os.path.basename(self.built).lower())

    def test_made_again_gives_the_same_bytes(self):
        with tempfile.TemporaryDirectory() as folder:
            again = os.path.join(folder, "again.woff2")
            subprocess.run([sys.executable, self.script, self.original, self.charactersPath, again], check=True)
            with open(again, "rb") as first, open(self.built, "rb") as second:
                self.assertEqual(first.read(), second.read())

    def test_refuses_a_character_the_original_lacks(self):
        with tempfile.TemporaryDirectory() as folder:
            characters = os.path.join(folder, "characters.txt")
            with open(characters, "w", encoding="utf-8") as file:
                file.write("A\U0001F600")
            result = subprocess.run([sys.executable, self.script, self.original, characters,
                                     os.path.join(folder, "out.woff2")], capture_output=True, text=True)
            self.assertNotEqual(result.returncode, 0)
            self.assertIn("U+1F600", result.stderr)


if __name__ == "__main__":
    ARGUMENTS = sys.argv[1:5]
    del sys.argv[1:5]
    unittest.main()

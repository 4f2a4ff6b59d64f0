object Form1: TForm1
  Left = 318
  Top = 273
  Width = 469
  Height = 175
  AutoSize = True
  Caption = '変換！'
  Color = clBtnFace
  Font.Charset = SHIFTJIS_CHARSET
  Font.Color = clWindowText
  Font.Height = -12
  Font.Name = 'ＭＳ Ｐゴシック'
  Font.Style = []
  PixelsPerInch = 96
  TextHeight = 12
  object Memo1: TMemo
    Left = 312
    Top = 4
    Width = 65
    Height = 129
    Lines.Strings = (
      '20'
      '21'
      '22'
      '23'
      '24'
      '25'
      '26'
      '27'
      '28'
      '29'
      '2a'
      '2b'
      '2c'
      '2d'
      '2e'
      '2f'
      '30'
      '31'
      '32'
      '33'
      '34'
      '35'
      '36'
      '37'
      '38'
      '39'
      '3a'
      '3b'
      '3c'
      '3d'
      '3e'
      '3f'
      '40'
      '41'
      '42'
      '43'
      '44'
      '45'
      '46'
      '47'
      '48'
      '49'
      '4a'
      '4b'
      '4c'
      '4d'
      '4e'
      '4f'
      '50'
      '51'
      '52'
      '53'
      '54'
      '55'
      '56'
      '57'
      '58'
      '59'
      '5a'
      '5b'
      '5c'
      '5d'
      '5e'
      '5f'
      '60'
      '61'
      '62'
      '63'
      '64'
      '65'
      '66'
      '67'
      '68'
      '69'
      '6a'
      '6b'
      '6c'
      '6d'
      '6e'
      '6f'
      '70'
      '71'
      '72'
      '73'
      '74'
      '75'
      '76'
      '77'
      '78'
      '79'
      '7a'
      '7b'
      '7c'
      '7d'
      '7e')
    ScrollBars = ssVertical
    TabOrder = 0
    Visible = False
    WordWrap = False
  end
  object Memo2: TMemo
    Left = 380
    Top = 8
    Width = 73
    Height = 129
    Lines.Strings = (
      ' '
      '!'
      '"'
      '#'
      '$'
      '%'
      '&'
      ''''
      '('
      ')'
      '*'
      '+'
      ','
      '-'
      '.'
      '/'
      '0'
      '1'
      '2'
      '3'
      '4'
      '5'
      '6'
      '7'
      '8'
      '9'
      ':'
      ';'
      '<'
      '='
      '>'
      '?'
      '@'
      'A'
      'B'
      'C'
      'D'
      'E'
      'F'
      'G'
      'H'
      'I'
      'J'
      'K'
      'L'
      'M'
      'N'
      'O'
      'P'
      'Q'
      'R'
      'S'
      'T'
      'U'
      'V'
      'W'
      'X'
      'Y'
      'Z'
      '['
      '\'
      ']'
      '^'
      '_'
      '`'
      'a'
      'b'
      'c'
      'd'
      'e'
      'f'
      'g'
      'h'
      'i'
      'j'
      'k'
      'l'
      'm'
      'n'
      'o'
      'p'
      'q'
      'r'
      's'
      't'
      'u'
      'v'
      'w'
      'x'
      'y'
      'z'
      '{'
      '|'
      '}'
      '~')
    ScrollBars = ssVertical
    TabOrder = 1
    Visible = False
    WordWrap = True
  end
  object Panel1: TPanel
    Left = 0
    Top = 0
    Width = 301
    Height = 133
    BevelOuter = bvRaised
    Caption = ''
    TabOrder = 2
    object Label2: TLabel
      Left = 13
      Top = 8
      Width = 260
      Height = 16
      Caption = '16進数をASCII文字コードに変換します'
      Font.Charset = SHIFTJIS_CHARSET
      Font.Color = clWindowText
      Font.Height = -16
      Font.Name = 'ＭＳ Ｐゴシック'
      Font.Style = []
      FocusControl = MaskEdit1
      ParentFont = False
    end
    object MaskEdit1: TMaskEdit
      Left = 4
      Top = 28
      Width = 289
      Height = 25
      EditMask = 'aa:aa:aa:aa:aa:aa:aa:aa:aa:aa:aa:aa:aa;1;_'
      Font.Charset = SHIFTJIS_CHARSET
      Font.Color = clWindowText
      Font.Height = -17
      Font.Name = 'ＭＳ Ｐゴシック'
      Font.Style = []
      MaxLength = 38
      ParentFont = False
      TabOrder = 0
      Text = '  :  :  :  :  :  :  :  :  :  :  :  :  '
    end
    object Button1: TButton
      Left = 60
      Top = 60
      Width = 177
      Height = 25
      Caption = '↓　　変　換　　↓'
      TabOrder = 1
      OnClick = Button1Click
    end
    object Edit1: TEdit
      Left = 12
      Top = 92
      Width = 277
      Height = 28
      Font.Charset = SHIFTJIS_CHARSET
      Font.Color = clRed
      Font.Height = -20
      Font.Name = 'ＭＳ Ｐゴシック'
      Font.Style = []
      ParentFont = False
      ReadOnly = True
      TabOrder = 2
    end
  end
end

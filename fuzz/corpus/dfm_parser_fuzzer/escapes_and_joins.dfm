object A: TA
  S1 = 'it''s'#39'ok'#$41#9632
  S2 = 'long ' +
    'line ' + #39
  N = -9223372036854775808
  E = []
  L = (
    ' '
    ''
    'a' +
      'b')
  H = OnClickHandler
  Dotted.Name = Form2.Popup
end

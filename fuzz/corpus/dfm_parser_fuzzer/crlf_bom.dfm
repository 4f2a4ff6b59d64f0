OBJECT A: TA
  Left = 1
  object B: TB
  End
END


[TestRecords]
1=7<z|>42<z|>3/5/24 1:00 PM<z|>3/5/24 2:00 PM<z|>850<z|>True<z|><z|>True<z|>False<z|>25<z|>1<z|>3<z|><z|><z|><z|><z|><z|>0<z|>2<z|>Q4,Q9
2=7<z|>42<z|>3/6/24 1:00 PM<z|><z|><z|><z|><z|>True<z|>False<z|>25<z|>1<z|><z|><z|><z|><z|><z|><z|>0<z|>2
3=*deleted

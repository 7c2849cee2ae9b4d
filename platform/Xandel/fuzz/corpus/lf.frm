; a form without a table
FORM,100,50,x
FIELD,1,0,0,1

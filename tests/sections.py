"""Every section kind as a parameter text, with the profiles it yields: shared by the
tests of the profiles themselves and of their validity in a file."""
import math

PI = math.pi


def disc(d):
    return PI * d * d / 4


def tube(d_out, d_in):
    return disc(d_out) - disc(d_in)


# kind, parameter text, [(entity type, ProfileName, analytic area)] in list order.
# Tapered kinds (21, 22, 23, 30, 50, 51) are built in an IFC4 file.
KINDS = [
    (1, "1,300,500", [("IfcRectangleProfileDef", "Rec_300*500", 300 * 500)]),
    (2, "2,10,400,200,20", [("IfcIShapeProfileDef", "I_200*400*10*20", 2 * 200 * 20 + 10 * 360)]),
    (3, "3,500", [("IfcCircleProfileDef", "Circle_500", disc(500))]),
    (4, "4,1000,6", [("IfcArbitraryClosedProfileDef", "NGon_1000*6", 1.5 * math.sqrt(3) * 500 ** 2)]),
    # channel with equal flanges, and with flanges of their own widths and thicknesses
    (5, "5,10,300,100,14,100,14", [("IfcDerivedProfileDef", "U_100*300*10*14", 2 * 100 * 14 + 10 * 272)]),
    (5, "5,10,300,120,14,90,12", [("IfcArbitraryClosedProfileDef", "U_10*300*120*14*90*12", 5500)]),
    (6, "6,20,400,100,16,150,120", [("IfcArbitraryClosedProfileDef", "HV_20*400*100*16*150*120", 12320)]),
    (7, "7,400,200,10,10,10,10", [("IfcRectangleHollowProfileDef", "RH_400*200*10", 400 * 200 - 380 * 180)]),
    (7, "7,400,200,10,12,14,16",
     [("IfcArbitraryProfileDefWithVoids", "RH_400*200*10*12*14*16", 400 * 200 - 372 * 176)]),
    (8, "8,219,199", [("IfcCircleHollowProfileDef", "CH_219*199", tube(219, 199))]),
    # two channels of 10 * 300 + 110 * 14 + 80 * 14 each
    (9, "9,10,300,120,14,90,6", [("IfcCompositeProfileDef", "DU_10*300*120*14*90*14*6", 2 * 5660)]),
    # a vertical I of 11600 and a horizontal I of 5808 crossing in 10 * 8 of web
    (10, "10,10,400,20,200,8,300,12,150",
     [("IfcArbitraryClosedProfileDef", "DI_10*400*20*200*8*300*12*150", 11600 + 5808 - 80)]),
    (11, "11,400,300,100", [("IfcTrapeziumProfileDef", "Trap_400*300*100*100", (400 + 600) / 2 * 300)]),
    (12, "12,400,360", [("IfcCircleHollowProfileDef", "CH_400*360", tube(400, 360)),
                        ("IfcCircleProfileDef", "Circle_360", disc(360))]),
    (13, "13,600,800,10,400,200,20", [("IfcRectangleProfileDef", "Rec_600*800", 600 * 800),
                                      ("IfcIShapeProfileDef", "I_200*400*10*20", 11600)]),
    # a rectangle of the tube's outer size becomes the tube's inside
    (14, "14,500,500,500,500,20,30",
     [("IfcRectangleProfileDef", "Rec_460*440", 460 * 440),
      ("IfcArbitraryProfileDefWithVoids", "RH_500*500*30*20*30*20", 500 * 500 - 460 * 440)]),
    (14, "14,500,600,400,500,20,20", [("IfcRectangleProfileDef", "Rec_500*600", 500 * 600),
                                      ("IfcRectangleHollowProfileDef", "RH_400*500*20", 400 * 500 - 360 * 460)]),
    (15, "15,800,800,10,20,400,200", [("IfcRectangleProfileDef", "Rec_800*800", 800 * 800),
                                      ("IfcArbitraryClosedProfileDef", "I_200*400*10*20", 2 * 11600 - 100)]),
    (21, "21,300,600,400", [("IfcRectangleProfileDef", "Rec_300*600", 300 * 600),
                            ("IfcRectangleProfileDef", "Rec_300*400", 300 * 400)]),
    (22, "22,200,200,400,300,10,20,20", [("IfcIShapeProfileDef", "I_200*400*10*20", 11600),
                                         ("IfcIShapeProfileDef", "I_200*300*10*20", 8000 + 10 * 260)]),
    (22, "22,200,150,400,300,10,12,14",
     [("IfcArbitraryClosedProfileDef", "I_10*400*200*150*12*14", 200 * 12 + 150 * 14 + 10 * 374),
      ("IfcArbitraryClosedProfileDef", "I_10*300*200*150*12*14", 200 * 12 + 150 * 14 + 10 * 274)]),
    (23, "23,400,600,300,12,10",
     [("IfcArbitraryProfileDefWithVoids", "RH_400*600*10*12*10*12", 400 * 600 - 376 * 580),
      ("IfcArbitraryProfileDefWithVoids", "RH_400*300*10*12*10*12", 400 * 300 - 376 * 280)]),
    # flanges 400 * 30, webs 20 * 540, cover plates 300 * 10 (two each)
    (24, "24,400,600,50,20,30,10",
     [("IfcCompositeProfileDef", "Comp1_400*600*50*20*30*10", 2 * (400 * 30 + 20 * 540 + 300 * 10))]),
    # flanges, webs and four web extensions of 20 * 10
    (25, "25,400,600,50,20,30,10",
     [("IfcCompositeProfileDef", "Comp2_400*600*50*20*30*10", 2 * (400 * 30 + 20 * 540) + 4 * 20 * 10)]),
    (26, "26,300,500", []),
    (28, "28,10,100,150,10", [("IfcDerivedProfileDef", "L_160*100*10", 160 * 100 - 150 * 90)]),
    (28, "28,8,200,100,12", [("IfcDerivedProfileDef", "I_108*200*8*12", 8 * 200 + 100 * 12)]),
    (29, "29,10,300,200,20", [("IfcDerivedProfileDef", "T_200*300*10*20", 200 * 20 + 10 * 280)]),
    (30, "30,400,360,300,260", [("IfcCircleHollowProfileDef", "CH_400*360", tube(400, 360)),
                                ("IfcCircleHollowProfileDef", "CH_300*260", tube(300, 260))]),
    # the vertical I is 600 high at the start (item 9) and 400 at the end (item 2)
    (50, "50,10,400,20,200,8,300,12,150,600",
     [("IfcArbitraryClosedProfileDef", "DI_10*600*20*200*8*300*12*150", 8000 + 10 * 560 + 5808 - 80),
      ("IfcArbitraryClosedProfileDef", "DI_10*400*20*200*8*300*12*150", 8000 + 10 * 360 + 5808 - 80)]),
    # the T hangs 250 below the web at the start (item 6), 200 at the end (item 7)
    (51, "51,10,300,12,200,8,250,200,14,180",
     [("IfcArbitraryClosedProfileDef", "TI_10*300*12*200*8*250*14*180", 11968),
      ("IfcArbitraryClosedProfileDef", "TI_10*300*12*200*8*200*14*180", 11968 - 8 * 50)]),
    (101, "101,800,800,10,20,400,200,8,12,300,150",
     [("IfcRectangleProfileDef", "Rec_800*800", 800 * 800),
      ("IfcArbitraryClosedProfileDef", "DI_10*400*20*200*8*300*12*150", 17328)]),
    (102, "102,600,600,400,360", [("IfcRectangleProfileDef", "Rec_600*600", 600 * 600),
                                  ("IfcCircleHollowProfileDef", "CH_400*360", tube(400, 360))]),
    (103, "103,800,10,400,200,20", [("IfcCircleProfileDef", "Circle_800", disc(800)),
                                    ("IfcIShapeProfileDef", "I_200*400*10*20", 11600)]),
    (104, "104,800,400,360", [("IfcCircleProfileDef", "Circle_800", disc(800)),
                              ("IfcCircleHollowProfileDef", "CH_400*360", tube(400, 360))]),
    (105, "105,800,10,20,400,200,8,12,300,150",
     [("IfcCircleProfileDef", "Circle_800", disc(800)),
      ("IfcArbitraryClosedProfileDef", "DI_10*400*20*200*8*300*12*150", 17328)]),
    (301, "301,300,500", []),
    (302, "302,300,500", []),
    (303, "303,300,500", []),
    (405, "405,300,500", []),
    (27, "27,300,500", []),
    (406, "406,300,500", []),
]

